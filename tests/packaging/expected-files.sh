# The files a Linux installation holds, relative to its prefix; $libdir is
# the build's CMAKE_INSTALL_LIBDIR, where the program's modules go.
expected_files=(
  bin/sippora
  "$libdir/sippora/sippora_sound.so"
  "$libdir/sippora/sippora_statistics_chart.so"
  share/sippora/help/index.html
  share/sippora/help/de.html
  share/sippora/help/en.html
  share/applications/sippora.desktop
  share/metainfo/io.github.sippora.Sippora.metainfo.xml
)
for edge in 16 22 24 32 48 64 128 256 512; do
  expected_files+=("share/icons/hicolor/${edge}x${edge}/apps/sippora.png")
done
