# Who the programs say they are: one place for the names, the version and the
# addresses that --version, --help, the desktop entry, the AppStream data and
# the Debian package show.
#
# The upstream address is a GitHub project; screenshots in the AppStream data
# are the pictures in docs/ as served raw from its main branch.
set(OVRA_PRODUCT_NAME "Ovra Percent")
set(OVRA_RELEASE_DATE "2026-12-14") # of this PROJECT_VERSION
set(OVRA_APP_ID "io.github.ovra.percent") # desktop entry, icon and AppStream id
set(OVRA_SCREENSHOT_URL "https://raw.githubusercontent.com/ovra/ovra-percent/main/docs")
set(OVRA_BUG_REPORT_URL "${PROJECT_HOMEPAGE_URL}/issues")
set(OVRA_COMMUNITY_URL "${PROJECT_HOMEPAGE_URL}/discussions")

configure_file(${CMAKE_CURRENT_LIST_DIR}/ProductInfo.h.in
  ${CMAKE_BINARY_DIR}/generated/ProductInfo.h @ONLY)
add_library(ovra_productinfo INTERFACE)
target_include_directories(ovra_productinfo INTERFACE ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(ovra_productinfo INTERFACE Qt6::Core)
