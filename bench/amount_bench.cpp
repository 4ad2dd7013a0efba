#include <benchmark/benchmark.h>

#include "amount/big_amount.h"

namespace tavern {
namespace {

// The gold tick's sum at 10^argument, with every digit in use as it is after a few purchases.
void AmountMultiplyAdd(benchmark::State& state) {
    const BigAmount income = BigAmount(10).Pow(static_cast<int>(state.range(0))) / 7;
    const BigAmount step = BigAmount(0.04).Cut(6);
    BigAmount gold = income * 1000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gold);
        benchmark::DoNotOptimize(gold + income * step);
    }
}
BENCHMARK(AmountMultiplyAdd)->Arg(3)->Arg(30)->Arg(300)->Arg(2000);

void AmountUnitText(benchmark::State& state) {
    const BigAmount gold = BigAmount(10).Pow(static_cast<int>(state.range(0))) / 7;
    for (auto _ : state) benchmark::DoNotOptimize(gold.Cut(6).ToUnitText(6));
}
BENCHMARK(AmountUnitText)->Arg(9)->Arg(2000);

}  // namespace
}  // namespace tavern
