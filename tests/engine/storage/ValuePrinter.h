/*
 * Lets GoogleTest print a Value as readable nested text when a comparison fails, calling itself
 * for the contents of containers. It must stay in namespace eng, where the lookup by argument type
 * finds it.
 */
#pragma once
#include <ostream>

#include "engine/storage/Value.h"

namespace eng {

// Readable failure messages for Value comparisons.
inline void PrintTo(const Value& v, std::ostream* os) {
    switch (v.getType()) {
        case Value::Type::NONE: *os << "null"; break;
        // The quotes tell the string "1" from the integer 1.
        case Value::Type::STRING: *os << '"' << v.asString() << '"'; break;
        case Value::Type::VECTOR: {
            *os << '[';
            for (const Value& item : v.asValueVector()) {
                PrintTo(item, os);
                *os << ' ';
            }
            *os << ']';
            break;
        }
        case Value::Type::MAP: {
            *os << '{';
            for (const auto& [k, item] : v.asValueMap()) {
                *os << k << ": ";
                PrintTo(item, os);
                *os << ' ';
            }
            *os << '}';
            break;
        }
        default: *os << v.asString(); break;
    }
}

}  // namespace eng
