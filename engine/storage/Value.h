#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Value;
using ValueMap = std::unordered_map<std::string, Value>;
using ValueVector = std::vector<Value>;

// One property-list value: nothing, a scalar, a string, a dictionary or an array.
// The as...() readers convert between scalar kinds the way a plist reader expects
// ("12" reads as 12, "true" as true, 3.9 as int 3); a container read as the wrong kind
// is empty.
class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, FLOAT, DOUBLE, STRING, VECTOR, MAP };

    Value();
    explicit Value(bool v);
    explicit Value(int v);
    explicit Value(float v);
    explicit Value(double v);
    explicit Value(const char* v);
    explicit Value(std::string v);
    explicit Value(ValueVector v);
    explicit Value(ValueMap v);

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::NONE; }

    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;

    // Same kind and same content (containers compared deeply).
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    static const Value Null;

private:
    Type type_ = Type::NONE;
    union {
        bool b_;
        int i_;
        float f_;
        double d_ = 0.0;
    };
    std::string s_;
    // Containers live behind pointers because Value is incomplete inside its own definition;
    // they are never changed after construction, so copies may share them.
    std::shared_ptr<const ValueVector> vec_;
    std::shared_ptr<const ValueMap> map_;
};

}  // namespace eng
