// Components: the named parts of a window, its controls and menu commands. Each has an owner,
// the window that keeps it and finds it again by its exact name:
//
//   auto* field = new Edit(form);         field->SetName("Label1_0");
//   form.FindComponent("Label1_0") == field    form.FindComponent("label1_0") == nullptr
#pragma once

#include <QObject>
#include <QString>

namespace ombrix::toolkit {

class Form;

class Component {
 public:
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  QString Name() const { return object_.objectName(); }
  void SetName(const QString& name) { object_.setObjectName(name); }

 protected:
  // `object` is the Qt object this component is; a window has no owner.
  Component(QObject& object, Form* owner);

 private:
  friend class Form;

  QObject& object_;
  Form* owner_;
};

}  // namespace ombrix::toolkit
