# The layers every program folder builds, written once. What each layer may link is the
# architecture: a model library is plain C++ over ombrelle_core (no widgets, so its tests run
# without a display); a forms library adds the forms over the model and ombrelle_ui; an executable
# adds only its main.cpp, so tests and the exerciser build the very forms the program shows.

function(ombrelle_model name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ombrelle_core)
endfunction()

function(ombrelle_forms name model)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${model} ombrelle_ui)
endfunction()

function(ombrelle_executable name forms)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE ${forms})
endfunction()

# A model's tests: no display; the case names of common/testing. TEST_PREFIX is passed on to CTest.
function(ombrelle_model_tests name model)
  cmake_parse_arguments(arg "" "TEST_PREFIX" "" ${ARGN})
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${model} GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/common/testing)
  set(prefix)
  if(arg_TEST_PREFIX)
    set(prefix TEST_PREFIX ${arg_TEST_PREFIX})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 ${prefix})
endfunction()

# A program's form tests: offscreen, on the shared program fixture.
function(ombrelle_form_tests name forms)
  cmake_parse_arguments(arg "" "TEST_PREFIX" "" ${ARGN})
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${forms} ombrelle_testing Qt6::Test)
  set(prefix)
  if(arg_TEST_PREFIX)
    set(prefix TEST_PREFIX ${arg_TEST_PREFIX})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 ${prefix} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
