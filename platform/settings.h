#pragma once
// The user's settings of the program: yes-or-no choices kept in
// $XDG_CONFIG_HOME/<program>/<program>.conf (~/.config when unset), the
// program being the identity's name (platform/identity.h). Reading never
// writes; a choice is written only when the program sets it.

#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

// The choice stored under the key ("view/colour-names"); none when the file
// or the key is missing or holds no yes or no.
std::optional<bool> ReadChoice(std::string_view key);

// Stores the choice and writes the file at once; empty when it was written,
// else why not, in the user's words.
std::string WriteChoice(std::string_view key, bool value);

}  // namespace vantorel
