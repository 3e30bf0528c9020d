# The history screen, picked up by the app's QML modules (paths relative to this folder).
set(OVRA_HISTORY_CPP
  HistoryTableViewController.h HistoryTableViewController.cpp)
set(OVRA_HISTORY_QML
  HistoryTableViewController.qml
  HistoryTableViewCell.qml)
