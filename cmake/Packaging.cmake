# The Debian package, made by `cpack -G DEB` in a built tree (scripts/package.sh
# does all of it). It holds what `cmake --install` installs, under /usr.

# What the programs load at run time by name, where dpkg-shlibdeps cannot see
# it: QML modules, Qt plugins and system fonts. Whatever starts to import,
# load or look up something new adds its package here.
set(OVRA_RUNTIME_PACKAGES
  qml6-module-qtqml
  qml6-module-qtqml-models
  qml6-module-qtqml-workerscript
  qml6-module-qtquick
  qml6-module-qtquick-controls   # with the Material style
  qml6-module-qtquick-templates
  qml6-module-qtquick-layouts
  qml6-module-qtquick-window
  qml6-module-qtquick-dialogs
  qml6-module-qt-labs-folderlistmodel # Qt's own file dialog, where there is no native one
  libqt6sql6-sqlite              # the calculation history's SQLite driver
  qt6-wayland                    # the Wayland platform plugin: phone shells have no X server
)

set(CPACK_PACKAGE_NAME ovra-percent)
set(CPACK_PACKAGE_VENDOR Ovra)
set(CPACK_PACKAGE_CONTACT "Ovra <ovra-percent@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
  "Type two of part, whole and percentage, and the app finds the third and writes out\n"
  "the whole solution step by step, typeset as in a textbook. The ovra-percent command\n"
  "solves the same problems in a terminal, as text, JSON or a picture.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
list(JOIN OVRA_RUNTIME_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_GENERATOR DEB)
include(CPack)
