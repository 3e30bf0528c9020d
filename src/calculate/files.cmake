# The calculate screen, picked up by the app's QML modules (paths relative to this folder).
set(OVRA_CALCULATE_CPP
  IsCalculating.h
  InputField.h InputField.cpp
  TextFieldManager.h TextFieldManager.cpp
  ErrorManager.h ErrorManager.cpp
  CalculateViewController.h CalculateViewController.cpp
  SelectionPopupTableViewController.h SelectionPopupTableViewController.cpp)
set(OVRA_CALCULATE_QML
  CalculateViewController.qml
  FloatingTextField.qml
  KeypadButton.qml
  SelectionPopupTableViewController.qml)
