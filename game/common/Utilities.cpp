/*
 * Draws random numbers, fills and measures row-by-row grids, searches small arrays and moves raw
 * records to and from the writable path. The functions keep no state of their own, but the random
 * ones share the C library's generator, so a reseed in one changes what the others draw next. Both
 * grid functions step by `rows` from one row to the next, and callers must lay out their buffers
 * to match.
 */
#include "game/common/Utilities.h"

#include <cstdio>
#include <cstdlib>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/storage/FileUtils.h"

namespace {

// Divides by 2^31, one more than the largest 31-bit rand(), so the quotient stays below 1 and the
// result below scale: a draw of 1073741824 gives 0.5, hence 500 for scale 1000.
int drawBelow(int scale) { return static_cast<int>(std::rand() / 2147483648.0 * scale); }

// rand() % mod yields |mod| - 1 different non-zero values: mod 5 offers 1 to 4, so count 4 passes
// and count 5 fails. With mod 1 or -1 there are none.
bool canDrawDistinct(int count, int mod) {
    if (count < 1) {
        return false;
    }
    if (mod == 0) {
        return true;
    }
    // Widened before taking the absolute value, because the smallest int has no positive
    // counterpart in int.
    long long nonZero = std::llabs(static_cast<long long>(mod)) - 1;
    return count <= nonZero;
}

bool contains(const int* values, int count, int value) {
    for (int i = 0; i < count; ++i) {
        if (values[i] == value) {
            return true;
        }
    }
    return false;
}

// No separator is added between the two parts, so the path is exactly the directory string
// followed by the name.
std::string writablePath(const std::string& name) {
    return eng::FileUtils::getInstance()->getWritablePath() + name;
}

}  // namespace

int randomInt(int n) {
    // Drawn before n is looked at, so each call advances the shared generator, even when the
    // result is 0. For n = 7 a draw of 500 gives 3; for n above 1000 the result still ends at 999.
    int r = drawBelow(1000);
    if (n == 0) {
        return r;
    }
    if (n == -1) {
        return 0;
    }
    return r % n;
}

// An impossible request would loop for ever; it is refused instead.
int fillDistinctRandomValues(int* values, int count, int mod) {
    if (!values || !canDrawDistinct(count, mod)) {
        eng::log("fillDistinctRandomValues: cannot draw %d distinct values modulo %d", count, mod);
        return 0;
    }
    timeval now = eng::Clock::now();
    std::srand(static_cast<unsigned>(now.tv_usec / 1000 + now.tv_sec * 1000));
    int last = 0;
    // filled grows only when a value is accepted; zeros and repeats are drawn again. That is why
    // the request has to be checked for feasibility first.
    for (int filled = 0; filled < count;) {
        last = std::rand();
        int value = mod == 0 ? last : last % mod;
        if (value != 0 && !contains(values, filled, value)) {
            values[filled++] = value;
        }
    }
    return last;
}

// count is the number of columns. The stride is rows, so count must not exceed rows, or the end of
// one row would share cells with the start of the next.
void fillColourGrid(int* values, int count, int rows) {
    auto at = [values, rows](int r, int c) -> int& { return values[r * rows + c]; };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < count; ++c) {
            at(r, c) = drawBelow(100) % 5;
        }
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 1; c + 1 < count; ++c) {
            // Changing the middle cell breaks the run, and going left to right lets the next test
            // see the change: 3 3 3 3 becomes 3 4 3 3 and needs no second change.
            if (at(r, c) == at(r, c - 1) && at(r, c) == at(r, c + 1)) {
                at(r, c) = (at(r, c) + 1) % 5;
            }
        }
    }
    for (int r = 1; r + 1 < rows; ++r) {
        for (int c = 0; c < count; ++c) {
            if (at(r, c) == at(r - 1, c) && at(r, c) == at(r + 1, c)) {
                at(r, c) = (at(r, c) + 1) % 5;
            }
        }
    }
}

bool isNotInArray(int value, const int* values, int count) { return !contains(values, count, value); }

void swap(int& a, int& b) {
    int t = a;
    a = b;
    b = t;
}

int minInt(int a, int b) { return a < b ? a : b; }

int indexOfMax(const int* values, int count) {
    int best = 0;
    for (int i = 1; i < count; ++i) {
        // The strict comparison keeps the earliest index on a tie: {2, 7, 7} gives 1.
        if (values[i] > values[best]) {
            best = i;
        }
    }
    return best;
}

int indexOfMin(const int* values, int count) {
    int best = 0;
    for (int i = 1; i < count; ++i) {
        if (values[i] < values[best]) {
            best = i;
        }
    }
    return best;
}

// Walks each column from row 0 on with a running count of -1 cells. A column 4, -1, 6, -1 gives
// out 0, 0, 1, 0 and a count of 2.
bool computeFallDistances(const int* grid, int columns, int rows, int* counts, int* out) {
    bool any = false;
    for (int c = 0; c < columns; ++c) {
        int holes = 0;
        for (int r = 0; r < rows; ++r) {
            int cell = r * rows + c;
            if (grid[cell] == -1) {
                out[cell] = 0;
                ++holes;
            } else {
                out[cell] = holes;
            }
        }
        counts[c] = holes;
        any = any || holes > 0;
    }
    return any;
}

void writeIntsToFile(const std::string& name, const void* data, std::size_t size, std::size_t count) {
    // Mode "w" empties an existing file, so a write replaces the earlier records rather than
    // adding to them.
    std::FILE* file = std::fopen(writablePath(name).c_str(), "w");
    if (!file) {
        eng::log("writeIntsToFile: cannot open %s", name.c_str());
        return;
    }
    std::fwrite(data, size, count, file);
    std::fclose(file);
}

void getDataFromFile(const std::string& name, void* buffer, std::size_t size, std::size_t count) {
    std::FILE* file = std::fopen(writablePath(name).c_str(), "r");
    if (!file) {
        // A missing file leaves the buffer untouched and is not logged, so the caller must fill in
        // its defaults beforehand.
        return;
    }
    std::fseek(file, 0, SEEK_END);
    long length = std::ftell(file);
    std::fseek(file, 0, SEEK_SET);
    // The length is checked before reading so that a short file cannot overwrite part of the
    // buffer: ten records of 4 bytes need 40 bytes, and a 36-byte file changes nothing. The sign
    // test comes first because a failed ftell returns -1, which would turn into a huge unsigned
    // number.
    if (length >= 0 && static_cast<unsigned long>(length) >= size * count) {
        if (std::fread(buffer, size, count, file) != count) {
            eng::log("getDataFromFile: short read of %s", name.c_str());
        }
    }
    std::fclose(file);
}
