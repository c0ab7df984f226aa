# Warnings for the project's own targets: always on. VARENDAL_WERROR makes them errors; the
# presets and the test command turn it on so the code stays clean, a plain configure (a
# packager's build, another compiler's new warnings) leaves it off.
option(VARENDAL_WERROR "Treat compiler warnings as errors" OFF)

function(varendal_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Woverloaded-virtual -Wformat=2)
  if(VARENDAL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
