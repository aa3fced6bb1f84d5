# Lays out the program folder TARGET_DIR from the resources in SOURCE_DIR; run by the build.
# The program's own files (pictures, sounds, default files) are brought up to date; the help
# files are converted by a build step of their own. The data folder and the files the user edits
# (the phrase list and the symbol sets) are made only when missing, so a build never overwrites
# what the user changed.
foreach(dir bmp wav def)
    if(IS_DIRECTORY ${SOURCE_DIR}/${dir})
        file(COPY ${SOURCE_DIR}/${dir} DESTINATION ${TARGET_DIR})
    else()
        file(MAKE_DIRECTORY ${TARGET_DIR}/${dir})
    endif()
endforeach()
file(MAKE_DIRECTORY ${TARGET_DIR}/Data)
foreach(name coment.txt kigou.txt)
    if(EXISTS ${SOURCE_DIR}/${name} AND NOT EXISTS ${TARGET_DIR}/${name})
        file(COPY ${SOURCE_DIR}/${name} DESTINATION ${TARGET_DIR})
    endif()
endforeach()
