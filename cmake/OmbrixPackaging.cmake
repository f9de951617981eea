# The Debian package, made by CPack from the install rules: `cpack` in a configured build
# directory (scripts/package.sh does it all) writes harnwick-ombrix_<version>_<arch>.deb.
# dpkg-shlibdeps works out the libraries the three programs and ombrix's drawing module link
# (Qt 6, Qt SVG for the toolbox and the module, the C++ run-time); fonts-wine is declared by
# hand, because the window takes its Tahoma face from there, and qt6-qpa-plugins, because the
# module draws on Qt's offscreen platform, which Qt Gui only recommends.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME harnwick-ombrix)
set(CPACK_PACKAGE_CONTACT "Harnwick Ombrix developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "level, gain and reflection calculator for RF and EMC work")
set(CPACK_PACKAGE_DESCRIPTION [[
Harnwick Ombrix is a desktop calculator for radio-frequency and EMC engineers,
with three calculators side by side: a level converter that shows one level,
given in any of 18 units, in all 18 units at a reference impedance; a gain
calculator that turns an input and an output voltage into linear, voltage and
power gain; and a reflection calculator that turns a VSWR, a reflection
coefficient or a return loss into VSWR, reflection coefficient, return loss
and mismatch loss. Every number is computed in extended precision.
.
Harnwick Ombrix Toolbox, a window of its own, adds reflected and transmitted
power, the reflection of a load impedance on a Smith chart, mismatch
uncertainty, the sum of levels, a level after a gain or loss and field
strength for EMC work.
.
The same calculators are available on the command line as ombrix.]])
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, qt6-qpa-plugins")

include(CPack)
