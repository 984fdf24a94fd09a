/*
 * Forwards lookups by id to the resource table registered last; before one is registered they give
 * null or an empty view. Only the pointer is kept, so the table must outlive its use.
 */
#include "ui/platform/resources.h"

namespace {
const CResources* registered = nullptr;
}  // namespace

void AfxSetResources(const CResources* resources) { registered = resources; }

const DialogTemplate* FindDialogTemplate(int id) {
  return registered ? registered->FindDialogTemplate(id) : nullptr;
}

std::string_view FindResourceString(int id) {
  return registered ? registered->FindString(id) : std::string_view();
}

const IconResource* FindIconResource(int id) {
  return registered ? registered->FindIcon(id) : nullptr;
}
