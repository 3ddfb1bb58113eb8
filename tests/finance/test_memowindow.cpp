#include <QtTest>
class TestMemoWindow : public QObject {
  Q_OBJECT
};
QTEST_MAIN(TestMemoWindow)
#include "test_memowindow.moc"
