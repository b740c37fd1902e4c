#include "platform/Fuentes.h"

#include <QApplication>

void SustituirFuentes()
{
    struct Sustituto
    {
        const char *diseno;
        const char *instalada;
    };
    static const Sustituto sustitutos[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Comic Sans MS", "Comic Neue"},
        {"Matisse ITC", "Dancing Script"},
        // The RTF reader turns Symbol letters into Unicode Greek, which this one has.
        {"Symbol", "DejaVu Sans"},
    };
    for (const Sustituto &s : sustitutos) {
        const QString diseno = QString::fromLatin1(s.diseno);
        QFont::removeSubstitutions(diseno);
        QFont::insertSubstitution(diseno, QString::fromLatin1(s.instalada));
    }
    // The system font of the layouts, for message boxes, menus and controls without a font of their own.
    QApplication::setFont(Fuente(QStringLiteral("MS Sans Serif"), 8.25));
}

QFont Fuente(const QString &familia, double puntos, bool negrita)
{
    QFont fuente(familia);
    fuente.setPointSizeF(puntos);
    fuente.setBold(negrita);
    return fuente;
}
