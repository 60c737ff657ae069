add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Woverloaded-virtual
    -Wno-missing-field-initializers) # it fires on designated initializers
add_compile_definitions(QT_NO_KEYWORDS QT_DISABLE_DEPRECATED_BEFORE=0x060400)

# One folder of src/ as the library mirelta::<name>. PUBLIC names the floors it stands on.
function(mirelta_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;PUBLIC;PRIVATE")
    add_library(mirelta_${name} STATIC ${arg_SOURCES})
    add_library(mirelta::${name} ALIAS mirelta_${name})
    target_include_directories(mirelta_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(mirelta_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# A program of the sanitizer build unloads no library. Its leak check at the end then still sees
# what a library of the system keeps in a global, also where that library goes before the end, as
# a GL driver goes with the X connection.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
    add_library(mirelta_keep_libraries OBJECT ${CMAKE_CURRENT_LIST_DIR}/keep_libraries.cpp)
    link_libraries($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:mirelta_keep_libraries>)
endif()
