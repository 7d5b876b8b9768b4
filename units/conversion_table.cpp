#include <string_view>

#include "units/unit_converter.h"

namespace stk {
namespace {

// Given unit i = 1..6, within it target unit j = 1..6: the energy factor
// (J, kWh, MeV, kpm, cal, erg) and the pressure factor (Pa, bar, atm,
// kp/m2, Torr, mbar). 1 unit i = factor x unit j.
struct FactorPair {
  std::string_view energy, pressure;
};
constexpr FactorPair kFactorPairs[36] = {
    {"1", "1"},                {"2.77778E-7", "1E-5"},      {"6.242E+12", "9.8692E-6"},
    {"0.1019716", "1.01971E-1"}, {"0.23892", "7.50062E-3"}, {"1E+7", "1E-2"},

    {"3600000", "1E+5"},       {"1", "1"},                  {"2.247E+19", "0.98692"},
    {"367097.8", "10197.16"},  {"860110", "750.062"},       {"3.6E+13", "1E+3"},

    {"1.602E-13", "101325"},   {"4.45E-20", "1.01325"},     {"1", "1"},
    {"1.634E-14", "10332.27"}, {"3.827E-14", "760"},        {"1.602E-6", "1013.25"},

    {"9.80665", "9.80665"},    {"2.72407E-6", "9.80665E-5"}, {"6.1208E+13", "9.67841E-5"},
    {"1", "1"},                {"2.34301", "7.35559E-2"},   {"9.80665E+7", "9.80665E-2"},

    {"4.1855", "133.3224"},    {"1.16264E-6", "1.333224E-3"}, {"2.613E+13", "1.31579E-3"},
    {"0.42680", "13.5951"},    {"1", "1"},                  {"4.1855E+7", "1.333224"},

    {"1E-7", "100"},           {"2.77778E-14", "1E-3"},     {"6.242E+5", "9.8692E-4"},
    {"1.019716E-8", "10.1971"}, {"2.38920E-8", "7.50062E-1"}, {"1", "1"},
};

}  // namespace

ConversionTable BuildConversionTable() {
  ConversionTable table;
  int k = 0;
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j, ++k) {
      table.factor[0][i][j] = std::string(kFactorPairs[k].energy);
      table.factor[1][i][j] = std::string(kFactorPairs[k].pressure);
    }
  return table;
}

}  // namespace stk
