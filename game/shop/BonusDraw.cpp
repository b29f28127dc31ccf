/*
 * Draws come from a replaceable function kept in a function-local static, or from std::rand while
 * it is empty.
 */
#include "game/shop/BonusDraw.h"

#include <cstdlib>
#include <utility>

namespace bonus_draw {
namespace {
std::function<int()>& source() {
    static std::function<int()> s;
    return s;
}
}  // namespace

int next() { return source() ? source()() : std::rand(); }

void setSource(std::function<int()> s) { source() = std::move(s); }

}  // namespace bonus_draw
