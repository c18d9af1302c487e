#pragma once
// Qt's accessibility for our windows: installs the factory that gives a
// window host an accessible interface describing the form's controls
// through the form's TAccessibleModel. Nothing is built until a screen
// reader asks for the window, and nothing is announced until then.

namespace vantorel {

// Safe to call more than once.
void InstallAccessibility();

}  // namespace vantorel
