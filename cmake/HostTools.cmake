# The authoring tools, built natively for the machine that runs the build, so
# a cross build can make its data files. Sets QV_HOST_SKINPACK.
include(ExternalProject)
set(QV_HOST_TOOLS_DIR ${CMAKE_BINARY_DIR}/host-tools)
ExternalProject_Add(hosttools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${QV_HOST_TOOLS_DIR}
  CMAKE_ARGS -DQV_HOST_TOOLS_ONLY=ON -DCMAKE_BUILD_TYPE=Release
             -DCMAKE_C_COMPILER=cc -DCMAKE_CXX_COMPILER=c++ -DBUILD_TESTING=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${QV_HOST_TOOLS_DIR} --target skinpack
  BUILD_BYPRODUCTS ${QV_HOST_TOOLS_DIR}/tools/skinpack/skinpack
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON)
set(QV_HOST_SKINPACK ${QV_HOST_TOOLS_DIR}/tools/skinpack/skinpack)
