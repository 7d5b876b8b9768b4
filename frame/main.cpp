// STOFFKIT: the chemistry workbench on the 80x25 colour text screen.
#include <cstdio>

int main() {
  std::puts("STOFFKIT");
  return 0;
}
