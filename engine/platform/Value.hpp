#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

// A loosely typed value read from property lists: null, bool, integer, float, string, array or
// dictionary. The as...() readers coerce between scalar kinds the way content files need
// ("12" reads as 12, <true/> as 1, an empty string as 0).
class Value {
public:
    enum class Type { Null, Boolean, Integer, Float, String, Vector, Map };

    Value() = default;
    explicit Value(bool v);
    explicit Value(int v);
    explicit Value(double v);
    explicit Value(std::string v);
    explicit Value(const char* v);
    explicit Value(ValueVector v);
    explicit Value(ValueMap v);
    Value(const Value& other);
    Value(Value&& other) noexcept = default;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept = default;
    ~Value();

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::Null; }

    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    // The array / dictionary, or an empty one for any other kind.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    // Dictionary member, or a null value when absent or not a dictionary.
    const Value& operator[](const std::string& key) const;
    bool hasKey(const std::string& key) const;

private:
    Type _type = Type::Null;
    double _number = 0.0;
    std::string _string;
    std::unique_ptr<ValueVector> _vector;
    std::unique_ptr<ValueMap> _map;
};

} // namespace eng
