/*
 * Keeps the list of decoration pieces placed on the milkshake and turns it into records. Pieces
 * enter through push; removeByObj and clearAllDec also detach them from their parent, while forget
 * only drops the list entry. recordDecorativeInfo copies the current pieces into records owned
 * here and lends the player pointers to them.
 */
#include "windows/decoration/DecorativeManager.hpp"

#include "data/Player.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/RefPtr.hpp"
#include "props/Decorative.hpp"

#include <algorithm>

namespace {

std::unique_ptr<DecorativeInfo> recordOf(const Decorative* piece) {
    auto record = std::make_unique<DecorativeInfo>();
    record->setDecorativeType(piece->getDecorativeType());
    record->setImgName(piece->getStrFileName());
    record->setPos(piece->getPosition());
    record->setfScale(piece->getScale());
    record->setfRotate(piece->getRotation());
    record->setnColorTag(piece->getColorTag());
    record->setnOrder(piece->getLocalZOrder());
    return record;
}

} // namespace

void DecorativeManager::push(Decorative* piece) {
    // A piece listed twice would be removed, and freed, twice.
    if (std::find(_decoratives.begin(), _decoratives.end(), piece) == _decoratives.end()) {
        _decoratives.push_back(piece);
    }
}

void DecorativeManager::removeByObj(Decorative* piece) {
    auto found = std::find(_decoratives.begin(), _decoratives.end(), piece);
    if (found == _decoratives.end()) {
        eng::log("DecorativeManager::removeByObj: the piece is not on the milkshake");
        return;
    }
    // Unlisted first, because detaching the piece may free it.
    _decoratives.erase(found);
    piece->removeFromParentAndCleanup(true);
}

void DecorativeManager::clearAllDec() {
    // Held while they leave, so a piece whose removal frees another is not reached freed.
    std::vector<eng::RefPtr<Decorative>> leaving(_decoratives.begin(), _decoratives.end());
    // Emptied before the pieces are detached, so a forget during the loop finds nothing to erase.
    _decoratives.clear();
    for (const eng::RefPtr<Decorative>& piece : leaving) {
        piece->removeFromParentAndCleanup(true);
    }
}

void DecorativeManager::hideAllDecChange() {
    // Hiding posts a message whose observers may make or remove pieces.
    std::vector<eng::RefPtr<Decorative>> pieces(_decoratives.begin(), _decoratives.end());
    for (const eng::RefPtr<Decorative>& piece : pieces) {
        piece->hideImgChange();
    }
}

bool DecorativeManager::DecorativeIsTouching() const {
    return std::any_of(_decoratives.begin(), _decoratives.end(),
                       [](const Decorative* piece) { return piece->getIsTouching(); });
}

void DecorativeManager::recordDecorativeInfo() {
    std::vector<std::unique_ptr<DecorativeInfo>> records;
    for (const Decorative* piece : _decoratives) {
        std::unique_ptr<DecorativeInfo> record = recordOf(piece);
        // First-back pieces go to the front and the rest keep their order: types 8, 6, 9 are
        // recorded as 6, 8, 9.
        if (record->getDecorativeType() == EDECORATIVE_TYPE_BACK_FIRST) {
            records.insert(records.begin(), std::move(record));
        } else {
            records.push_back(std::move(record));
        }
    }
    std::vector<DecorativeInfo*> borrowed;
    for (const auto& record : records) {
        borrowed.push_back(record.get());
    }
    Player::getInstance()->updateDecInfo(borrowed);
    // Moving the vector leaves the records at the addresses just lent. The previous records are
    // destroyed here, after the player has been given the new ones.
    _records = std::move(records);
}

void DecorativeManager::clearRecords() {
    // Frees the records, so pointers lent by recordDecorativeInfo must not be used afterwards.
    _records.clear();
}

void DecorativeManager::forget(Decorative* piece) {
    // Compares pointers without touching the piece; an unlisted one changes nothing.
    _decoratives.erase(std::remove(_decoratives.begin(), _decoratives.end(), piece), _decoratives.end());
}
