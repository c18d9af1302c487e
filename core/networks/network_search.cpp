#include "core/networks/network_search.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <tuple>

#include "core/networks/network_shapes.h"

namespace vantorel {

namespace {

TNetwork Build(const TCandidate& c, const std::vector<TDecimal>& parts) {
  const auto leaf = [&](int i) { return PartNetwork(parts[c.Parts[static_cast<std::size_t>(i)]]); };
  const auto s = [](const TNetwork& x, const TNetwork& y) { return Joined(TJoin::Series, {x, y}); };
  const auto p = [](const TNetwork& x, const TNetwork& y) {
    return Joined(TJoin::Parallel, {x, y});
  };
  TNetwork a = leaf(0);
  switch (c.Shape) {
    case kOne: return a;
    case kSeries2: return s(a, leaf(1));
    case kParallel2: return p(a, leaf(1));
    case kSeries3: return s(s(a, leaf(1)), leaf(2));
    case kParallel3: return p(p(a, leaf(1)), leaf(2));
    case kParallelPlus: return s(p(a, leaf(1)), leaf(2));
    case kSeriesBar: return p(s(a, leaf(1)), leaf(2));
    case kSeries4: return s(s(a, leaf(1)), s(leaf(2), leaf(3)));
    case kParallel4: return p(p(a, leaf(1)), p(leaf(2), leaf(3)));
    case kParallelPlus2: return s(p(a, leaf(1)), s(leaf(2), leaf(3)));
    case kSeriesBar2: return p(s(a, leaf(1)), p(leaf(2), leaf(3)));
    case kTwoParallels: return s(p(a, leaf(1)), p(leaf(2), leaf(3)));
    case kTwoSeries: return p(s(a, leaf(1)), s(leaf(2), leaf(3)));
    case kParallel3Plus: return s(p(p(a, leaf(1)), leaf(2)), leaf(3));
    case kSeries3Bar: return p(s(s(a, leaf(1)), leaf(2)), leaf(3));
    case kNestedBar: return p(s(p(a, leaf(1)), leaf(2)), leaf(3));
    default: return s(p(s(a, leaf(1)), leaf(2)), leaf(3));
  }
}

// The exact winner among a count's candidates: nearest, then the smaller
// largest part, then the smaller parts in order from the largest, then the
// earlier shape.
std::optional<TNetworkAnswer> Decide(const std::vector<TCandidate>& kept,
                                     const std::vector<TDecimal>& parts, const mpq_class& target,
                                     std::size_t* winner = nullptr) {
  std::optional<TNetworkAnswer> best;
  mpq_class bestError;
  std::array<std::uint32_t, 4> bestKey{};
  int bestShape = 0;
  for (const TCandidate& c : kept) {
    const int count = kShapeParts[static_cast<std::size_t>(c.Shape)];
    std::array<std::uint32_t, 4> key = c.Parts;  // the places a shape leaves are 0
    std::sort(key.begin(), key.end(), std::greater<>());
    const TNetwork network = Build(c, parts);
    const mpq_class ohms = NetworkOhms(network);
    const mpq_class error = abs(ohms - target);
    if (best) {
      const int order = cmp(error, bestError);
      if (order > 0 || (order == 0 && std::tie(key, c.Shape) >= std::tie(bestKey, bestShape)))
        continue;
    }
    best =
        TNetworkAnswer{Canonical(network), count, ohms, mpq_class((ohms - target) / target * 100)};
    bestError = error;
    bestKey = key;
    bestShape = c.Shape;
    if (winner != nullptr) *winner = static_cast<std::size_t>(&c - kept.data());
  }
  return best;
}

}  // namespace

std::vector<TNetworkAnswer> BestNetworks(const std::vector<TDecimal>& parts, const TDecimal& target,
                                         int mostParts, const TSearchControl* control) {
  if (parts.empty()) return {};
  mostParts = std::clamp(mostParts, 1, kMostNetworkParts);
  const mpq_class exactTarget = Rational(target);
  TSearchSteps steps(control);
  TShapeSearch search(
      PartDoubles(parts), ToDouble(target),
      [&parts, &exactTarget](std::vector<TCandidate>& kept) {
        std::size_t winner = 0;
        if (Decide(kept, parts, exactTarget, &winner)) {
          kept = {kept[winner]};
        } else {
          kept.clear();
        }
      },
      steps, mostParts);
  std::vector<TNetworkAnswer> answers;
  for (int count = 1; count <= mostParts; ++count) {
    // A count is shown only when it comes nearer than the fewer parts do.
    if (!answers.empty())
      search.Bound(count, mpq_class(abs(answers.back().Ohms - exactTarget)).get_d());
    search.Run(count);
    std::optional<TNetworkAnswer> answer = Decide(search.Kept(count), parts, exactTarget);
    if (!answer) continue;
    const mpq_class error = abs(answer->Ohms - exactTarget);
    if (!answers.empty() && error >= abs(answers.back().Ohms - exactTarget)) continue;
    answers.push_back(std::move(*answer));
    if (error == 0) break;  // nothing with more parts can come nearer
  }
  steps.Done(1);
  return answers;
}

}  // namespace vantorel
