/*
 * Keeps a window's component list current: an owned component joins it when constructed and leaves
 * it when destroyed.
 */
#include "toolkit/component.h"

#include "toolkit/form.h"

namespace ombrix::toolkit {

Component::Component(QObject& object, Form* owner) : object_(object), owner_(owner) {
  if (owner_ != nullptr) owner_->InsertComponent(*this);
}

Component::~Component() {
  if (owner_ != nullptr) owner_->RemoveComponent(*this);
}

}  // namespace ombrix::toolkit
