# The browser edition: every program of the program directory becomes a
# module of its own (name.js and name.wasm in STK_WEB_DIR) that the page
# starts by the program's file name. The programs' sources are the native
# ones; only their main is wrapped (program_main.cpp), so the page learns
# when a program has ended.
set(STK_WEB_DIR ${CMAKE_BINARY_DIR}/web CACHE PATH "where the page is laid out")

# File name in the program directory -> module file and its factory.
set(stk_web_module_STOFFKIT stoffkit createStoffkit)
set(stk_web_module_STKT_SET.OVL stkt_set createStktSet)
set(stk_web_module_STKT_INV.OVL stkt_inv createStktInv)

function(stk_web_program target)
  get_target_property(file ${target} OUTPUT_NAME)
  if(NOT DEFINED stk_web_module_${file})
    return()
  endif()
  list(GET stk_web_module_${file} 0 module)
  list(GET stk_web_module_${file} 1 factory)
  target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/web/program_main.cpp)
  target_compile_definitions(${target} PRIVATE main=stk_program_main)
  target_link_options(${target} PRIVATE -fexceptions -sASYNCIFY -sMODULARIZE=1
    -sEXPORT_NAME=${factory} -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
    "-sEXPORTED_RUNTIME_METHODS=[\"FS\"]")
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${module} SUFFIX ".js"
    RUNTIME_OUTPUT_DIRECTORY ${STK_WEB_DIR})
endfunction()

# The programs are the executables the folders define.
get_property(stk_dirs DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
foreach(dir ${stk_dirs})
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "EXECUTABLE")
      stk_web_program(${t})
    endif()
  endforeach()
endforeach()
