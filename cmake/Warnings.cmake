# Warnings for the project's own targets: on, and treated as errors so they stay clean.
function(varendal_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Woverloaded-virtual -Wformat=2
    -Werror)
endfunction()
