/*
 * Holds one hook for the whole program in a function-local static, empty until the setter fills
 * it.
 */
#include "ui/workbench_door.h"

#include <utility>

namespace vantorel {

namespace {
TWorkbenchDoor& Door() {
  static TWorkbenchDoor door;
  return door;
}
}  // namespace

void SetWorkbenchDoor(TWorkbenchDoor door) { Door() = std::move(door); }

const TWorkbenchDoor& WorkbenchDoor() { return Door(); }

}  // namespace vantorel
