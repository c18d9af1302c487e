/*
 * Keeps one identity for the whole process, empty until it is set, so a message made before then
 * goes out without a prefix.
 */
#include "platform/identity.h"

namespace vantorel {

namespace {

TProgramIdentity& Identity() {
  static TProgramIdentity identity;
  return identity;
}

}  // namespace

void SetProgramIdentity(TProgramIdentity identity) { Identity() = std::move(identity); }

const TProgramIdentity& ProgramIdentity() { return Identity(); }

std::string PrefixedMessage(const std::string& text) {
  const std::string& prefix = Identity().MessagePrefix;
  return prefix.empty() ? text : prefix + ": " + text;
}

}  // namespace vantorel
