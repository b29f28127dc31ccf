#include <cstdio>

int main() {
    std::puts("quillon");
    return 0;
}
