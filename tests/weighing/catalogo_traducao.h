#pragma once
// The texts of one language as its translation file (host/traducoes/*.ts) lists them, to tell a
// text of the screen that was translated from one left in the code's Portuguese.
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace pesagem::teste {

class CatalogoTraducao {
public:
    // codigo: "pt_BR", "es" or "en". Portuguese shows the texts as written where the file has no
    // translation of its own.
    explicit CatalogoTraducao(const QString& codigo) {
        QFile f(QString(PESAGEM_TRADUCOES_DIR) + "/pesagem_" + codigo + ".ts");
        if (!f.open(QIODevice::ReadOnly)) return;
        QXmlStreamReader xml(&f);
        QString fonte;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == u"source") {
                fonte = xml.readElementText();
            } else if (xml.name() == u"translation") {
                const bool inacabada = xml.attributes().value("type") == u"unfinished";
                // A plural text's forms are elements of their own: read as one text, where the
                // reader would otherwise stop at them and miss every text after the first.
                const QString traducao =
                    xml.readElementText(QXmlStreamReader::IncludeChildElements);
                fontes << fonte;
                if (!inacabada && !traducao.isEmpty())
                    adicionar(traducao);
                else if (codigo == "pt_BR")
                    adicionar(fonte);
                else
                    faltando << fonte;
            }
        }
    }

    bool carregado() const { return !textos.isEmpty(); }

    // True when the text is one of the language's texts, the %1... of a text standing for
    // whatever was filled in.
    bool contem(const QString& texto) const {
        if (textos.contains(texto)) return true;
        for (const QRegularExpression& r : modelos)
            if (r.match(texto).hasMatch()) return true;
        return false;
    }

    QSet<QString> textos;
    QList<QRegularExpression> modelos;
    QSet<QString> fontes;  // every text as the code writes it
    QStringList faltando;  // texts without a translation in this language

private:
    void adicionar(const QString& t) {
        textos << t;
        if (!t.contains(QRegularExpression("%\\d"))) return;
        QString padrao = QRegularExpression::escape(t);
        padrao.replace(QRegularExpression("\\\\?%\\d"), ".*");  // escape() wrote "\\%1"
        modelos << QRegularExpression("^" + padrao + "$",
                                      QRegularExpression::DotMatchesEverythingOption);
    }
};

}  // namespace pesagem::teste
