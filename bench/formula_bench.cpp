// Molar masses of a mix of 1,000 sum formulas: plain ones, brackets of all
// kinds and depths, bond signs, coefficients, hydrates, and rejected ones.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "calc/formula_parser.h"

namespace {

std::vector<std::string> FormulaMix() {
  const std::vector<std::string> fixed = {
      "H2O", "Ca(OH)2", "[Cu(NH3)4]SO4", "{[Fe(CN)6]}K4", "Fe2(SO4)3", "C6H12O6", "CH3-CH2-OH",
      "HC\xF0" "CH", "CuSO4-5H2O", "2H2O", "CO", "Co", "co", "O", "He", "H999", "H0", "H1000", "Hx",
      "Xx", "", "H2 O", "NaCl.", "(H2O", "H)2O", "CH2=CH2", "K4[Fe(CN)6]", "Al2(SO4)3-18H2O",
      "(NH4)2HPO4", "C2H5OH"};
  const char* symbols[] = {"H", "C", "N", "O", "Na", "Cl", "S", "P", "K", "Ca", "Fe", "Cu", "Zn",
                           "Mg", "Al", "Si", "Br", "I", "Ag", "Pb", "Mn", "Cr", "Co", "Ni"};
  std::mt19937 rng(1993);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  auto count = [&] { int c = pick(6); return c < 2 ? std::string() : std::to_string(c); };
  auto group = [&] {
    std::string g;
    for (int i = 0, n = 1 + pick(3); i < n; ++i) g += symbols[pick(24)] + count();
    return g;
  };
  std::vector<std::string> mix;
  while (mix.size() < 1000) {
    if (pick(10) == 0) {
      mix.push_back(fixed[pick(static_cast<int>(fixed.size()))]);
      continue;
    }
    std::string f;
    if (pick(8) == 0) f += std::to_string(2 + pick(4));  // a coefficient
    for (int i = 0, n = 1 + pick(4); i < n; ++i) {
      switch (pick(6)) {
        case 0: f += "(" + group() + ")" + std::to_string(2 + pick(3)); break;
        case 1: f += "[" + group() + "(" + group() + ")" + std::to_string(2 + pick(5)) + "]"; break;
        case 2: f += "-"; f += group(); break;
        default: f += group(); break;
      }
    }
    if (pick(20) == 0) f += "x";  // a stray lower-case letter: rejected
    mix.push_back(f);
  }
  return mix;
}

void BM_ComputeMolarMass(benchmark::State& state) {
  const stk::FormulaTables tables = stk::BuildFormulaTables();
  const std::vector<std::string> mix = FormulaMix();
  std::string work;
  work.reserve(128);
  for (auto _ : state) {
    for (const auto& f : mix) {
      work.assign(f);  // the parser rewrites brackets in the caller's text
      benchmark::DoNotOptimize(stk::ComputeMolarMass(tables, work));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(mix.size()));
  state.counters["formulas/s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * mix.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ComputeMolarMass);

}  // namespace
