/*
 * Finds the networks nearest a target resistance, one part count after another from a single part
 * upwards. The shape search proposes candidates in floating point, and each is then rebuilt as a
 * network and ranked by its exact rational error. A count adds answers only if it beats the best
 * error of the smaller counts, so that error is carried from round to round and can end the search
 * early. Tolerance ranges are filled in last, for the answers that remain.
 */
#include "core/networks/network_search.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <tuple>

#include "core/networks/network_shapes.h"

namespace vantorel {

namespace {

// Turns a shape and its part indices into a network of two-way joins. The leaf numbers are places
// in c.Parts, so they must agree with the order in which the search fills them: kParallelPlus with
// parts 4, 7, 2 gives parts 4 and 7 in parallel, in series with part 2.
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

// The exact order of a count's candidates: nearest, then the smaller
// largest part, then the smaller parts in order from the largest, then the
// earlier shape. The first `top` different networks (one found twice counts
// once), nearest first, each with where it stood in `kept`.
std::vector<std::pair<std::size_t, TNetworkAnswer>> Ranked(const std::vector<TCandidate>& kept,
                                                           const std::vector<TDecimal>& parts,
                                                           const mpq_class& target,
                                                           std::size_t top) {
  struct TRank {
    mpq_class error;
    std::array<std::uint32_t, 4> key;
    int shape;
    std::size_t at;
  };
  std::vector<TRank> ranks;
  ranks.reserve(kept.size());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const TCandidate& c = kept[i];
    std::array<std::uint32_t, 4> key = c.Parts;  // the places a shape leaves are 0
    // Largest index first, so that comparing two keys compares their largest parts first. Indices
    // stand for sizes only while the parts are in ascending order.
    std::sort(key.begin(), key.end(), std::greater<>());
    ranks.push_back({abs(NetworkOhms(Build(c, parts)) - target), key, c.Shape, i});
  }
  // The errors are exact rationals, so a tie here is a true tie and not a rounding effect; the key
  // and the shape then make the order definite.
  std::sort(ranks.begin(), ranks.end(), [](const TRank& x, const TRank& y) {
    const int order = cmp(x.error, y.error);
    return order != 0 ? order < 0 : std::tie(x.key, x.shape) < std::tie(y.key, y.shape);
  });
  std::vector<std::pair<std::size_t, TNetworkAnswer>> best;
  for (const TRank& rank : ranks) {
    if (best.size() == top) break;
    const TCandidate& c = kept[rank.at];
    TNetwork network = Canonical(Build(c, parts));
    // Different shapes or part orders can describe one network, so the formulas of the canonical
    // forms are compared.
    const bool seen = std::any_of(best.begin(), best.end(), [&network](const auto& b) {
      return Formula(b.second.Network) == Formula(network);
    });
    if (seen) continue;
    // Taken before the network is moved into the answer. The percentage divides by the target,
    // which must therefore not be zero.
    const mpq_class ohms = NetworkOhms(network);
    best.emplace_back(rank.at, TNetworkAnswer{std::move(network),
                                              kShapeParts[static_cast<std::size_t>(c.Shape)],
                                              ohms,
                                              mpq_class((ohms - target) / target * 100),
                                              {}});
  }
  return best;
}

}  // namespace

std::vector<TNetworkAnswer> BestNetworks(const std::vector<TDecimal>& parts, const TDecimal& target,
                                         int mostParts, const TSearchControl* control) {
  TNetworkRequest request;
  request.Target = target;
  request.MostParts = mostParts;
  return BestNetworks(parts, request, control);
}

std::vector<TNetworkAnswer> BestNetworks(const std::vector<TDecimal>& parts,
                                         const TNetworkRequest& request,
                                         const TSearchControl* control) {
  if (parts.empty()) return {};
  const TDecimal& target = request.Target;
  // A request for no parts or fewer still tries single ones, and one for too many is cut to
  // kMostNetworkParts.
  const int mostParts = std::clamp(request.MostParts, 1, kMostNetworkParts);
  const mpq_class exactTarget = Rational(target);
  const auto top = static_cast<std::size_t>(std::max(request.Top, 1));
  TSearchSteps steps(control);
  // The callback cuts a candidate list to its exact winners, built in a second list because the
  // ranks index into the first. Quantities of another length than the parts are passed as an empty
  // list.
  TShapeSearch search(
      PartDoubles(parts), ToDouble(target),
      [&parts, &exactTarget, top](std::vector<TCandidate>& kept) {
        std::vector<TCandidate> winners;
        for (const auto& [at, answer] : Ranked(kept, parts, exactTarget, top))
          winners.push_back(kept[at]);
        kept = std::move(winners);
      },
      steps, mostParts, top,
      request.Quantities.size() == parts.size() ? request.Quantities : std::vector<int>{});
  std::vector<TNetworkAnswer> answers;
  std::optional<mpq_class> nearest;  // the error of the best answer so far
  for (int count = 1; count <= mostParts; ++count) {
    // A count is shown only when it comes nearer than the fewer parts do,
    // and so is each of its alternatives.
    if (nearest) search.Bound(count, nearest->get_d());
    search.Run(count);
    // Held fixed while this count's answers are read, so that alternatives are measured against
    // fewer parts and not against each other. With 5 ohms off so far and candidates off by 2, 3
    // and 6, the first two are added, the third ends the loop and nearest becomes 2.
    const std::optional<mpq_class> fewer = nearest;
    for (auto& [at, answer] : Ranked(search.Kept(count), parts, exactTarget, top)) {
      const mpq_class error = abs(answer.Ohms - exactTarget);
      if (fewer && error >= *fewer) break;
      if (nearest == fewer) nearest = error;  // the count's best
      answers.push_back(std::move(answer));
    }
    // Nothing was added, so the stop tests below have nothing new to judge; this also keeps them
    // from reading nearest while it is still empty.
    if (nearest == fewer) continue;
    if (*nearest == 0) break;  // nothing with more parts can come nearer
    // Near enough: no more parts are wanted.
    if (request.Within && *nearest <= *request.Within * exactTarget) break;
  }
  steps.Done(1);
  for (TNetworkAnswer& answer : answers)
    answer.Range = NetworkRange(answer.Ohms, request.Tolerance);
  return answers;
}

}  // namespace vantorel
