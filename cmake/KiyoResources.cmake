# kiyo_link_resources(<target> <kiyorin|kiyoview>)
# Links a program's dialog and menu tables whole: every table registers itself at start-up, so
# none may be dropped by the linker for being unreferenced.
function(kiyo_link_resources target program)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${program}_resources>")
endfunction()
