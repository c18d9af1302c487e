/*
 * Supplies the body text of two verbs' help pages, which HelpText translates, fills and prints
 * under the usage lines it builds from the verb table. Both constants get external linkage from
 * their extern declarations in cli/help.h; without that include, a const at namespace scope would
 * stay private to this translation unit. In each page {1} stands directly above the examples
 * because the filled option lines end in their own newline, which leaves the blank line between. A
 * change to rounding, columns or search order must be carried into the examples. A closing
 * parenthesis followed by a double quote, as in a JSON formula ending in a group, would end the
 * raw string early.
 */
#include "cli/help.h"
#include "core/messages/translation.h"

namespace vantorel::cli {

// The pages of combine and divider, as help.h says of every page.

const char* const kCombinePage =
    // TRANSLATORS: the combine verb's help page; keep its layout and lines under 80 characters. {1}
    // is filled with its options' lines; the examples stay as they are.
    Marked(R"(Prints the best network of 1, 2, 3 and 4 resistors for the target value, one
line per count under a line of headings: the count, the network, its value
to four significant digits (a ~ in front when they are rounded, not the
exact value), how far it lies from the target, to hundredths of a percent
(two significant digits below 0.01%), and the lowest and highest value it
may have when each part lies anywhere within its tolerance. A count is
shown only when it comes nearer than every smaller count, so a target one
part hits exactly is one line; --top lists more of each count, --within
stops at the fewest parts that are near enough.

Every series-parallel network is tried: A + B and A | B; the four of three;
the ten of four, nested ones such as (A + B) | (C + D) and ((A + B) | C) + D
among them. + is series, | is parallel; parentheses wherever the two mix. A
part may be used any number of times, or as often as a stock list's line
says ("4k7 3" or "4k7 x3": three of 4.7K; a value on several lines adds
up). Values, deviations and ranges are exact; of networks equally near, the
one whose largest part is smaller wins.

Options:
{1}
Examples:
  vantorel-code combine 4k7
      parts   network   value   deviation   at ±5%
      1       4.7K      4.7K    0%          4.465K..4.935K
  vantorel-code combine 3.14K --series E12 --max 3
      parts   network            value     deviation   at ±10%
      1       3.3K               3.3K      +5.1%       2.97K..3.63K
      2       3.3K | 68K         ~3.147K   +0.23%      ~2.833K..~3.462K
      3       1.5K + 820 + 820   3.14K     0%          2.826K..3.454K
  vantorel-code combine 3.14K --series E12 --top 2 --max 2
      parts   network      value     deviation   at ±10%
      1       3.3K         3.3K      +5.1%       2.97K..3.63K
      1       2.7K         2.7K      -14.01%     2.43K..2.97K
      2       3.3K | 68K   ~3.147K   +0.23%      ~2.833K..~3.462K
      2       3.3K | 56K   ~3.116K   -0.75%      ~2.805K..~3.428K
  vantorel-code combine 3.14K --series E12 --within 1%
      parts   network      value     deviation   at ±10%
      1       3.3K         3.3K      +5.1%       2.97K..3.63K
      2       3.3K | 68K   ~3.147K   +0.23%      ~2.833K..~3.462K
  vantorel-code combine --json 1.6K --series E3 --range 1K..1K --max 2
      {"resistors":1,"formula":"1K","network":{"ohms":"1000"},"ohms":"1000","target_ohms":"1600","deviation_percent":"-37.5","deviation":"-37.5%","tolerance_percent":"20","low_ohms":"800","high_ohms":"1200"}
      {"resistors":2,"formula":"1K + 1K","network":{"series":[{"ohms":"1000"},{"ohms":"1000"}]},"ohms":"2000","target_ohms":"1600","deviation_percent":"25","deviation":"+25%","tolerance_percent":"20","low_ohms":"1600","high_ohms":"2400"}
)");

// The --load example shows which columns count the load. With four parts, R1 is 2.7K | 27K, about
// 2454.5 ohms, and R2 is 2.7K | 10K, about 2126, which the 10K load lowers to about 1753.2. Vout
// is 12 x 1753.2 / 4207.8 = 5 V, and the impedance of about 1.023K counts the load too, while R1 +
// R2 stays at the unloaded 4.581K. R1's power is that of its 2.7K alone, 7 V squared / 2700 =
// 18.15 mW, as the 27K beside it takes less. Only the first example omits both --total and
// --impedance, so only it prints the line about the default.
const char* const kDividerPage =
    // TRANSLATORS: the divider verb's help page; keep its layout and lines under 80 characters. {1}
    // is filled with its options' lines; the examples stay as they are.
    Marked(R"(Prints the best voltage divider: R1 on top, R2 at the bottom, each one
resistor or two in series (+) or in parallel (|), for the ratio
R2 / (R1 + R2), or for the output voltage Vout = Vin x R2 / (R1 + R2); with
--load, R2 is R2 | load in both. One line per count of resistors, 2 to 4,
under a line of headings, each shown only when its ratio comes nearer than
every smaller count: R1, R2, the output voltage (or the ratio) to five
significant digits, its deviation (as combine writes it), the total R1 + R2
and the output impedance R1 | R2 to four, and the lowest and highest output
(or ratio) when each part lies anywhere within its tolerance. With --vin,
also the current through R1 and for each side the largest power in one of
its resistors with the smallest rating of 1/8, 1/4, 1/2, 1 and 2 W that
carries it at no more than half its rating ("over 2 W" where none does). A
~ in front of a value means it is rounded. Without --total or --impedance
the total is kept within 10% of 10K, and the first line says so. Ratios,
deviations, ranges, powers and the checks of the load are exact.

Options:
{1}
Examples:
  vantorel-code divider --ratio 0.66 --series E12
      R1 + R2 within 10% of 10K, the default: --total or --impedance for another
      parts   R1            R2            ratio      deviation   R1 + R2   R1 | R2   at ±10%
      2       3.3K          6.8K          ~0.67327   +2.01%      10.1K     ~2.222K   ~0.62769..~0.71579
      3       3.3K          5.6K + 820    ~0.66049   +0.07%      9.72K     ~2.18K    ~0.61416..~0.70395
      4       2.2K + 1.2K   3.3K + 3.3K   0.66       0%          10K       2.244K    ~0.61364..~0.70349
  vantorel-code divider --vin 5 --vout 3.3 --total 10K --series E12 --tolerance 1
      parts   R1            R2            Vout        deviation   R1 + R2   R1 | R2   at ±1%               current     R1 power           R2 power
      2       3.3K          6.8K          ~3.3663 V   +2.01%      10.1K     ~2.222K   ~3.3443..~3.3883 V   ~495 µA     ~808.7 µW, 1/8 W   ~1.667 mW, 1/8 W
      3       3.3K          5.6K + 820    ~3.3025 V   +0.07%      9.72K     ~2.18K    ~3.28..~3.3248 V     ~514.4 µA   ~873.2 µW, 1/8 W   ~1.482 mW, 1/8 W
      4       2.2K + 1.2K   3.3K + 3.3K   3.3 V       0%          10K       2.244K    ~3.2775..~3.3224 V   500 µA      550 µW, 1/8 W      825 µW, 1/8 W
  vantorel-code divider --vin 12 --vout 5 --impedance 1K --series E12 --load 10K
      parts   R1           R2           Vout        deviation   R1 + R2   R1 | R2   at ±10%              current     R1 power           R2 power
      2       2.2K         1.8K         ~4.9136 V   -1.73%      4K        ~900.8    ~4.3862..~5.4595 V   ~3.221 mA   ~22.83 mW, 1/8 W   ~13.41 mW, 1/8 W
      3       2.7K | 39K   2.2K         ~4.9993 V   -0.01%      ~4.725K   ~1.052K   ~4.4765..~5.5392 V   ~2.772 mA   ~18.15 mW, 1/8 W   ~11.36 mW, 1/8 W
      4       2.7K | 27K   2.7K | 10K   5 V         0%          ~4.581K   ~1.023K   ~4.4758..~5.5414 V   ~2.852 mA   ~18.15 mW, 1/8 W   ~9.259 mW, 1/8 W
  vantorel-code divider --json --ratio 0.5 --series E3 --range 1K..1K --total 2K
      {"resistors":2,"top":"1K","bottom":"1K","top_network":{"ohms":"1000"},"bottom_network":{"ohms":"1000"},"ratio":"0.5","deviation_percent":"0","deviation":"0%","total_ohms":"2000","impedance_ohms":"500","tolerance_percent":"20","ratio_low":"0.4","ratio_high":"0.6"}
)");

}  // namespace vantorel::cli
