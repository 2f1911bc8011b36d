# The platform layer's own pieces: the factory's class list and the lock-free state hand-over.
vt_add_test(NAME test_vst3_platform
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PluginFactoryTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TripleBufferTest.cpp
  LIBS vt_vst3)
