/*
 * Implements a value that holds a boolean, number, text, list or map and converts between them on
 * request. Booleans and numbers share one double, text has its own string, and containers live on
 * the heap. The const accessors answer a mismatch with a zero, an empty result or a shared null
 * value, while the non-const container accessors change the value's type to fit.
 */
#include "engine/platform/Value.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace eng {

namespace {
// Missing entries yield this shared object, so lookups can be chained: v["a"]["b"] is null even
// when "a" is absent. It is not deleted, so references stay valid during exit.
const Value& nullValue() {
    static const Value* value = new Value();
    return *value;
}

double parseNumber(const std::string& text) {
    // strtod reads the leading number and ignores the rest: "12px" gives 12 and "abc" gives 0.
    return text.empty() ? 0.0 : std::strtod(text.c_str(), nullptr);
}
} // namespace

Value::Value(bool v) : _type(Type::Boolean), _number(v ? 1.0 : 0.0) {}
Value::Value(int v) : _type(Type::Integer), _number(v) {}
Value::Value(double v) : _type(Type::Float), _number(v) {}
Value::Value(std::string v) : _type(Type::String), _string(std::move(v)) {}
Value::Value(const char* v) : Value(std::string(v ? v : "")) {}
Value::Value(ValueVector v) : _type(Type::Vector), _vector(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : _type(Type::Map), _map(std::make_unique<ValueMap>(std::move(v))) {}

// Containers are held by unique pointers, so each is cloned, nested values included; the copies
// share nothing.
Value::Value(const Value& other) : _type(other._type), _number(other._number), _string(other._string) {
    if (other._vector) {
        _vector = std::make_unique<ValueVector>(*other._vector);
    }
    if (other._map) {
        _map = std::make_unique<ValueMap>(*other._map);
    }
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // The copy is complete before this value changes, so assigning a value from its own map,
        // as in v = v["a"], reads the source in time.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value::~Value() = default;

bool Value::asBool() const {
    if (_type == Type::String) {
        // Matching is by exact spelling, then by number: "yes" and "2" are true, "Yes" and "on"
        // are false.
        return _string == "true" || _string == "TRUE" || _string == "yes" || parseNumber(_string) != 0.0;
    }
    return _number != 0.0;
}

int Value::asInt() const {
    const double v = asDouble();
    if (!std::isfinite(v)) {
        return 0;
    }
    // Out-of-range numbers saturate instead of overflowing the conversion.
    constexpr double kLowest = std::numeric_limits<int>::lowest();
    constexpr double kHighest = std::numeric_limits<int>::max();
    // The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2, while 3e9 gives 2147483647.
    return static_cast<int>(std::min(std::max(v, kLowest), kHighest));
}

float Value::asFloat() const {
    return static_cast<float>(asDouble());
}

double Value::asDouble() const {
    return _type == Type::String ? parseNumber(_string) : _number;
}

std::string Value::asString() const {
    switch (_type) {
    case Type::String:
        return _string;
    case Type::Boolean:
        return _number != 0.0 ? "true" : "false";
    case Type::Integer:
        return std::to_string(static_cast<long long>(_number));
    case Type::Float: {
        char buffer[32];
        // %g keeps six significant digits, so 0.1234567 becomes "0.123457".
        std::snprintf(buffer, sizeof buffer, "%g", _number);
        return buffer;
    }
    default:
        return "";
    }
}

const ValueVector& Value::asValueVector() const {
    static const ValueVector* empty = new ValueVector();
    return _vector ? *_vector : *empty;
}

const ValueMap& Value::asValueMap() const {
    static const ValueMap* empty = new ValueMap();
    return _map ? *_map : *empty;
}

// Asking a value of another type for a list replaces its content with an empty one; a string's
// text is lost.
ValueVector& Value::asValueVector() {
    if (!_vector) {
        *this = Value(ValueVector());
    }
    return *_vector;
}

ValueMap& Value::asValueMap() {
    if (!_map) {
        *this = Value(ValueMap());
    }
    return *_map;
}

// Unlike std::map's operator[], a lookup of an absent key inserts nothing.
const Value& Value::operator[](const std::string& key) const {
    if (!_map) {
        return nullValue();
    }
    auto found = _map->find(key);
    return found == _map->end() ? nullValue() : found->second;
}

bool Value::hasKey(const std::string& key) const {
    return _map && _map->count(key) > 0;
}

} // namespace eng
