#include "cli/help.h"
#include "core/messages/translation.h"

namespace vantorel::cli {

// The pages of combine and divider, as help.h says of every page.

const char* const kCombinePage =
    Marked(R"(Prints the best network of 1, 2, 3 and 4 resistors for the target value, one
line per count: the count, the network, its value to four significant digits
(a ~ in front when they are rounded, not the exact value) and how far it lies
from the target, to hundredths of a percent (two significant digits below
0.01%). A count is shown only when it comes nearer than every smaller count,
so a target one part hits exactly is one line.

Every series-parallel network is tried: A + B and A | B; the four of three;
the ten of four, nested ones such as (A + B) | (C + D) and ((A + B) | C) + D
among them. + is series, | is parallel; parentheses wherever the two mix. A
part may be used any number of times. Values and deviations are exact; of
networks equally near, the one whose largest part is smaller wins.

Options:
{1}
Examples:
  vantorel-code combine 4k7
      1   4.7K   4.7K   0%
  vantorel-code combine 3.14K --series E12 --max 3
      1   3.3K               3.3K      +5.1%
      2   3.3K | 68K         ~3.147K   +0.23%
      3   1.5K + 820 + 820   3.14K     0%
  vantorel-code combine 1.6K --series E3 --range 1K..1K
      1   1K                      1K        -37.5%
      2   1K + 1K                 2K        +25%
      3   (1K | 1K) + 1K          1.5K      -6.25%
      4   ((1K + 1K) | 1K) + 1K   ~1.667K   +4.17%
  vantorel-code combine --json 1.6K --series E3 --range 1K..1K --max 2
      {"resistors":1,"formula":"1K","network":{"ohms":"1000"},"ohms":"1000","target_ohms":"1600","deviation_percent":"-37.5","deviation":"-37.5%"}
      {"resistors":2,"formula":"1K + 1K","network":{"series":[{"ohms":"1000"},{"ohms":"1000"}]},"ohms":"2000","target_ohms":"1600","deviation_percent":"25","deviation":"+25%"}
)");

const char* const kDividerPage =
    Marked(R"(Prints the best voltage divider: R1 on top, R2 at the bottom, each one
resistor or two in series (+) or in parallel (|), for the ratio
R2 / (R1 + R2), or for the output voltage Vout = Vin x R2 / (R1 + R2). One
line per count of resistors, 2 to 4, each shown only when its ratio comes
nearer than every smaller count: R1, R2, the output voltage (or the ratio)
to five significant digits, its deviation (as combine writes it), the total
R1 + R2 and the output impedance R1 | R2 to four; a ~ in front of a value
means it is rounded. Ratios, deviations and the checks of the load are exact.

Options:
{1}
Examples:
  vantorel-code divider --ratio 0.5 --series E3 --range 1K..1K
      2   R1 1K   R2 1K   0.5   0%   total 2K   impedance 500
  vantorel-code divider --vin 5 --vout 3.3 --total 10K
      2   R1 3.6K          R2 6.8K          ~3.2692 V   -0.93%      total 10.4K    impedance ~2.354K
      3   R1 3.6K | 130K   R2 6.8K          ~3.3 V      +0.00035%   total ~10.3K   impedance ~2.312K
      4   R1 1.8K + 1.6K   R2 3.3K + 3.3K   3.3 V       0%          total 10K      impedance 2.244K
  vantorel-code divider --vin 12 --vout 5 --impedance 1K --series E12
      2   R1 2.7K         R2 1.8K         4.8 V      -4%      total 4.5K      impedance 1.08K
      3   R1 2.7K | 39K   R2 1.8K         ~4.994 V   -0.12%   total ~4.325K   impedance ~1.051K
      4   R1 2.2K + 68    R2 1.5K + 120   5 V        0%       total 3.888K    impedance 945
  vantorel-code divider --json --ratio 0.5 --series E3 --range 1K..1K
      {"resistors":2,"top":"1K","bottom":"1K","top_network":{"ohms":"1000"},"bottom_network":{"ohms":"1000"},"ratio":"0.5","deviation_percent":"0","deviation":"0%","total_ohms":"2000","impedance_ohms":"500"}
)");

}  // namespace vantorel::cli
