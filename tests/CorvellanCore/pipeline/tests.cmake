# The pipeline's tests run twice: with the core's readers in the test process, and with every
# file read in the reader process the application uses (test names prefixed "InReaderProcess.").
gtest_discover_tests(${QM_TEST_TARGET}
  TEST_PREFIX "InReaderProcess."
  DISCOVERY_MODE PRE_TEST
  DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;OMP_THREAD_LIMIT=1;QM_TEST_READER=process" TIMEOUT 300)
