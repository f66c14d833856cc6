// The base screen's keyboard: Enter moves on, cycles a grid's column, keeps its meaning in
// multi-line texts; Escape goes through Sair1 to B_Sair.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "formulario_base.h"

using pesagem::TF_Single_Form5;

namespace {
// Puts two line edits, a multi-line text and a grid on the base screen's Conteudo, shows it and
// waits for it to become active, so each test starts with a screen ready for keys. Conteudo owns
// the widgets; only modelo is held by value.
class TelaTeste : public TF_Single_Form5 {
public:
    TelaTeste() {
        auto* l = new QVBoxLayout(Conteudo);
        // Each element creates its widget and stores it in the member while the list is built,
        // left to right. Qt takes creation order as the default tab order, so Enter is expected to
        // go from primeiro to segundo to memo.
        for (QWidget* w : {static_cast<QWidget*>(primeiro = new QLineEdit(Conteudo)),
                           static_cast<QWidget*>(segundo = new QLineEdit(Conteudo)),
                           static_cast<QWidget*>(memo = new QPlainTextEdit(Conteudo)),
                           static_cast<QWidget*>(grade = new QTableView(Conteudo))})
            l->addWidget(w);
        modelo.setRowCount(2);
        modelo.setColumnCount(3);
        grade->setModel(&modelo);
        show();
        activateWindow();
        // Window shortcuts (Escape) only fire once the screen is the active window.
        if (!QTest::qWaitForWindowActive(this)) ADD_FAILURE() << "a tela não ficou ativa";
    }
    QLineEdit* primeiro;
    QLineEdit* segundo;
    QPlainTextEdit* memo;
    QTableView* grade;
    QStandardItemModel modelo;
};

// A screen with its own exit, as the weighing screen has.
class TelaComSaidaPropria : public TelaTeste {
public:
    int saidas = 0;
    // Counts without closing, so a screen still visible after Escape shows that the base's own
    // exit did not run as well.
    void B_SairClick() override { ++saidas; }
};
}  // namespace

TEST(FormularioBase, enterVaiAoProximoCampoSemChegarAoCampo) {
    TelaTeste tela;
    tela.primeiro->setFocus();
    QTest::keyClick(tela.primeiro, Qt::Key_Return);
    EXPECT_EQ(tela.focusWidget(), tela.segundo);
    QTest::keyClick(tela.segundo, Qt::Key_Enter);  // the keypad's Enter too
    EXPECT_EQ(tela.focusWidget(), tela.memo);
    EXPECT_TRUE(tela.primeiro->text().isEmpty());
    EXPECT_TRUE(tela.isVisible());
}

TEST(FormularioBase, enterNoTextoDeVariasLinhasQuebraALinha) {
    TelaTeste tela;
    tela.memo->setFocus();
    QTest::keyClicks(tela.memo, "a");
    QTest::keyClick(tela.memo, Qt::Key_Return);
    QTest::keyClicks(tela.memo, "b");
    EXPECT_EQ(tela.memo->toPlainText(), "a\nb");
    EXPECT_EQ(tela.focusWidget(), tela.memo);
}

TEST(FormularioBase, enterNaGradeAndaUmaColunaEDaUltimaVoltaAPrimeira) {
    TelaTeste tela;
    tela.grade->setFocus();
    // Starts in the middle column, so the first Enter is a plain step from 1 to 2 and the second
    // wraps from 2 to 0; the row stays 1 both times.
    tela.grade->setCurrentIndex(tela.modelo.index(1, 1));
    QTest::keyClick(tela.grade, Qt::Key_Return);
    EXPECT_EQ(tela.grade->currentIndex(), tela.modelo.index(1, 2));
    QTest::keyClick(tela.grade, Qt::Key_Return);
    EXPECT_EQ(tela.grade->currentIndex(), tela.modelo.index(1, 0));
    EXPECT_EQ(tela.focusWidget(), tela.grade);
}

TEST(FormularioBase, escapeClicaBSairEFechaATela) {
    TelaTeste tela;
    int cliques = 0;
    // Counted on the button itself: a screen that closed on Escape without clicking B_Sair would
    // leave this at 0.
    QObject::connect(tela.B_Sair, &QToolButton::clicked, [&] { ++cliques; });
    tela.primeiro->setFocus();
    QTest::keyClick(tela.primeiro, Qt::Key_Escape);
    EXPECT_EQ(cliques, 1);
    EXPECT_FALSE(tela.isVisible());
}

TEST(FormularioBase, escapeChegaASaidaPropriaDaTela) {
    TelaComSaidaPropria tela;
    tela.segundo->setFocus();
    QTest::keyClick(tela.segundo, Qt::Key_Escape);
    EXPECT_EQ(tela.saidas, 1);
    EXPECT_TRUE(tela.isVisible());
}
