#include <QtTest>
class TestPaymentWindow : public QObject { Q_OBJECT };
QTEST_MAIN(TestPaymentWindow)
#include "test_paymentwindow.moc"
