# Refuses an #include that names its file with ".." or an absolute path. The
# layer views on the include path decide what a source may see; a path
# relative to the including file's own folder would reach past them.
# Script mode: cmake -DSOURCES_FILE=<list, one path a line> -DSTAMP=<file> -P this
file(STRINGS "${SOURCES_FILE}" sources)
set(refused "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">]")
      set(name "${CMAKE_MATCH_1}")
      if(name MATCHES "(^|/)\\.\\.(/|$)" OR name MATCHES "^/")
        string(APPEND refused "\n  ${source}: ${name}")
      endif()
    endif()
  endforeach()
endforeach()
if(refused)
  message(FATAL_ERROR "Name an included file as \"layer/File.h\" (no \"..\", no absolute path):${refused}")
endif()
file(TOUCH "${STAMP}")
