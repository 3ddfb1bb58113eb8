#include <QtTest>
class TestPaymentList : public QObject { Q_OBJECT };
QTEST_MAIN(TestPaymentList)
#include "test_paymentlist.moc"
