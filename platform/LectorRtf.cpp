/*
 * Reads RTF bytes into a QTextDocument in a single pass of Lector. leer walks the bytes and sends
 * braces to a stack of Estado group states, backslash sequences to control words looked up in
 * Vocabulario, and other bytes to caracterLeido. Each group's destination routes its characters to
 * the font table, the colour table, the text, or nowhere. Text is buffered in pendiente under one
 * char format and flushed by vaciar when the format differs or a paragraph ends. The block after a
 * \par opens only when more text or another \par arrives. LeerRtf clears the document and turns
 * undo off around the read.
 */
#include "platform/LectorRtf.h"

#include "platform/Twips.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Deeper groups share the state of the deepest one kept.
constexpr int ProfundidadMaxima = 128;
// Caps the length of a font name and the entries of the font and colour tables, so a long or
// endlessly repeated table stops growing.
constexpr int LongitudNombreMaxima = 256;
constexpr int EntradasTablaMaximas = 4096;
// Bound, in both signs, for every measurement that Twips() clamps.
constexpr int TwipsMaximos = 31680; // 22 inches

// Code page 1252 from 0x80 to 0x9F; 0 marks the five unassigned bytes.
constexpr char16_t Cp1252Alto[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// Maps a byte read as code page 1252 to UTF-16. An unassigned byte gives 0, which caracterVisible
// then drops as a control character.
char16_t CaracterCp1252(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return Cp1252Alto[byte - 0x80];
    return byte; // the rest of the page equals Latin-1
}

// Fonts of the symbol character set place Greek letters and signs on Latin codes.
char16_t CaracterSimbolo(unsigned char byte)
{
    static const char16_t Mayusculas[26] = {
        0x391, 0x392, 0x3A7, 0x394, 0x395, 0x3A6, 0x393, 0x397, 0x399, 0x3D1, 0x39A, 0x39B, 0x39C,
        0x39D, 0x39F, 0x3A0, 0x398, 0x3A1, 0x3A3, 0x3A4, 0x3A5, 0x3C2, 0x3A9, 0x39E, 0x3A8, 0x396,
    };
    static const char16_t Minusculas[26] = {
        0x3B1, 0x3B2, 0x3C7, 0x3B4, 0x3B5, 0x3C6, 0x3B3, 0x3B7, 0x3B9, 0x3D5, 0x3BA, 0x3BB, 0x3BC,
        0x3BD, 0x3BF, 0x3C0, 0x3B8, 0x3C1, 0x3C3, 0x3C4, 0x3C5, 0x3D6, 0x3C9, 0x3BE, 0x3C8, 0x3B6,
    };
    // Letters index their table by distance from 'A' or 'a'. The signs listed below have their own
    // codes, and any other byte falls back to code page 1252.
    if (byte >= 'A' && byte <= 'Z')
        return Mayusculas[byte - 'A'];
    if (byte >= 'a' && byte <= 'z')
        return Minusculas[byte - 'a'];
    switch (byte) {
    case 0xA3: return 0x2264; // less or equal
    case 0xA5: return 0x221E; // infinity
    case 0xAE: return 0x2192; // right arrow
    case 0xB3: return 0x2265; // greater or equal
    case 0xB4: return 0x00D7; // times
    case 0xB7: return 0x2022; // bullet
    case 0xB8: return 0x00F7; // divide
    case 0xB9: return 0x2260; // not equal
    case 0xBB: return 0x2248; // almost equal
    case 0xD6: return 0x221A; // square root
    default: return CaracterCp1252(byte);
    }
}

// Where the characters and control words of the current group go: the document text, nowhere, or
// the font or colour table being read.
enum class Destino { Texto, Saltar, Fuentes, Colores };

// Meanings of the known control words. Several RTF words share one: \par, \sect, \page and \row
// all end a paragraph, and \tab and \cell both give a tab.
enum class Palabra {
    Desconocida,
    // destinations
    TablaFuentes, TablaColores, Ignorable,
    // document
    FuentePorDefecto, TabuladorPorDefecto,
    // font and colour tables
    JuegoCaracteres, Rojo, Verde, Azul,
    // paragraph
    Pard, Par, Izquierda, Derecha, Centro, Justificado, SangriaIzquierda, SangriaDerecha,
    PrimeraLinea, EspacioAntes, EspacioDespues, Interlineado, InterlineadoMultiple, Tabulador,
    // character
    Plain, Fuente, Tamano, Negrita, Cursiva, Subrayado, SinSubrayado, ColorTexto, Resaltado,
    Superindice, Subindice, SinSuperSub, Subir, Bajar, Oculto,
    // text
    Tab, Linea, Unicode, SaltoUnicode, Binario, Caracter,
};

// A vocabulary entry: the word's meaning and, for Caracter, the UTF-16 character it inserts.
struct Entrada {
    Palabra palabra;
    char16_t caracter = 0;
};

const QHash<QByteArray, Entrada> &Vocabulario()
{
    static const QHash<QByteArray, Entrada> vocabulario = [] {
        QHash<QByteArray, Entrada> v{
            {"fonttbl", {Palabra::TablaFuentes}}, {"colortbl", {Palabra::TablaColores}},
            {"deff", {Palabra::FuentePorDefecto}}, {"deftab", {Palabra::TabuladorPorDefecto}},
            {"fcharset", {Palabra::JuegoCaracteres}},
            {"red", {Palabra::Rojo}}, {"green", {Palabra::Verde}}, {"blue", {Palabra::Azul}},
            {"pard", {Palabra::Pard}}, {"par", {Palabra::Par}}, {"sect", {Palabra::Par}},
            {"page", {Palabra::Par}}, {"row", {Palabra::Par}},
            {"ql", {Palabra::Izquierda}}, {"qr", {Palabra::Derecha}}, {"qc", {Palabra::Centro}},
            {"qj", {Palabra::Justificado}}, {"li", {Palabra::SangriaIzquierda}},
            {"ri", {Palabra::SangriaDerecha}}, {"fi", {Palabra::PrimeraLinea}},
            {"sb", {Palabra::EspacioAntes}}, {"sa", {Palabra::EspacioDespues}},
            {"sl", {Palabra::Interlineado}}, {"slmult", {Palabra::InterlineadoMultiple}},
            {"tx", {Palabra::Tabulador}},
            {"plain", {Palabra::Plain}}, {"f", {Palabra::Fuente}}, {"fs", {Palabra::Tamano}},
            {"b", {Palabra::Negrita}}, {"i", {Palabra::Cursiva}}, {"ul", {Palabra::Subrayado}},
            {"ulnone", {Palabra::SinSubrayado}}, {"cf", {Palabra::ColorTexto}},
            {"highlight", {Palabra::Resaltado}}, {"super", {Palabra::Superindice}},
            {"sub", {Palabra::Subindice}}, {"nosupersub", {Palabra::SinSuperSub}},
            {"up", {Palabra::Subir}}, {"dn", {Palabra::Bajar}}, {"v", {Palabra::Oculto}},
            {"tab", {Palabra::Tab}}, {"cell", {Palabra::Tab}}, {"line", {Palabra::Linea}},
            {"u", {Palabra::Unicode}}, {"uc", {Palabra::SaltoUnicode}}, {"bin", {Palabra::Binario}},
            {"emdash", {Palabra::Caracter, 0x2014}}, {"endash", {Palabra::Caracter, 0x2013}},
            {"bullet", {Palabra::Caracter, 0x2022}}, {"lquote", {Palabra::Caracter, 0x2018}},
            {"rquote", {Palabra::Caracter, 0x2019}}, {"ldblquote", {Palabra::Caracter, 0x201C}},
            {"rdblquote", {Palabra::Caracter, 0x201D}}, {"emspace", {Palabra::Caracter, 0x2003}},
            {"enspace", {Palabra::Caracter, 0x2002}}, {"qmspace", {Palabra::Caracter, 0x2005}},
        };
        // Destinations whose content is not text of the document.
        for (const char *nombre : {"stylesheet", "info", "pict", "object", "header", "headerl",
                                   "headerr", "headerf", "footer", "footerl", "footerr", "footerf",
                                   "footnote", "annotation", "atnid", "atnauthor", "listtable",
                                   "listoverridetable", "revtbl", "rsidtbl", "fldinst", "xe", "tc",
                                   "bkmkstart", "bkmkend", "nonshppict", "filetbl", "themedata",
                                   "colorschememapping", "latentstyles", "datastore", "xmlnstbl",
                                   "generator", "private", "txe", "rxe", "filetbl", "pgdsctbl"})
            v.insert(nombre, {Palabra::Ignorable});
        return v;
    }();
    return vocabulario;
}

// Formatting and destination of one RTF group. Opening a group pushes a copy and closing it
// restores that copy, so changes made inside braces end with them.
struct Estado {
    Destino destino = Destino::Texto;
    // character
    int fuente = -1; // -1: the document's default font
    // Font size in half points, as \fs gives it: 24 is 12 points.
    int mediosPuntos = 24;
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    bool oculto = false;
    // Indices into colores. An index with no valid colour leaves the foreground or background
    // unset.
    int color = 0;
    int resaltado = 0;
    QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;
    int elevacion = 0; // half points, \up positive, \dn negative
    int saltoUnicode = 1;
    // paragraph, in twips
    Qt::Alignment alineacion = Qt::AlignLeft;
    int sangriaIzquierda = 0;
    int sangriaDerecha = 0;
    int primeraLinea = 0;
    int espacioAntes = 0;
    int espacioDespues = 0;
    int interlineado = 0;
    bool interlineadoMultiple = false;
    QList<int> tabuladores;

    void restablecerCaracter()
    {
        const Estado inicial;
        fuente = inicial.fuente;
        mediosPuntos = inicial.mediosPuntos;
        negrita = cursiva = subrayado = oculto = false;
        color = resaltado = 0;
        vertical = inicial.vertical;
        elevacion = 0;
    }

    // \pard: paragraph settings back to their defaults, tab stops included.
    void restablecerParrafo()
    {
        const Estado inicial;
        alineacion = inicial.alineacion;
        sangriaIzquierda = sangriaDerecha = primeraLinea = 0;
        espacioAntes = espacioDespues = 0;
        interlineado = 0;
        interlineadoMultiple = false;
        tabuladores.clear();
    }
};

// A font-table entry: its name and its \fcharset. Character set 2 makes decodificar read bytes as
// symbol-font codes.
struct FuenteRtf {
    QString nombre;
    int juego = 0;
};

// Clamps a twip measurement to plus or minus TwipsMaximos: \li99999 gives 31680.
int Twips(int valor)
{
    return std::clamp(valor, -TwipsMaximos, TwipsMaximos);
}

// The whole parse in one object. It holds references to rtf and documento, which must outlive it,
// and serves one call of leer.
class Lector
{
public:
    Lector(const QByteArray &rtf, QTextDocument &documento)
        : datos(rtf), documento(documento), cursor(&documento)
    {
        fijarTabulador(720); // until \deftab says otherwise
    }

    void leer()
    {
        // Stops at the end of the data or once the outermost group closes. Line breaks in the data
        // are not text. A literal tab byte stays a tab, and any other byte is decoded by the
        // current font's character set.
        while (pos < datos.size() && !terminado) {
            const unsigned char c = byte(pos++);
            if (c == '{')
                abrirGrupo();
            else if (c == '}')
                cerrarGrupo();
            else if (c == '\\')
                leerControl();
            else if (c == '\r' || c == '\n')
                continue;
            else
                caracterLeido(c == '\t' ? u'\t' : decodificar(c));
        }
        // Flushes the buffered text and formats the last block, even when the data ends without
        // its closing brace.
        terminar();
    }

private:
    // Bytes are read unsigned so that values above 0x7F index the code-page tables correctly.
    unsigned char byte(qsizetype i) const { return static_cast<unsigned char>(datos.at(i)); }

    static bool esLetra(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool esDigito(unsigned char c) { return c >= '0' && c <= '9'; }

    void abrirGrupo()
    {
        saltoPendiente = 0;
        // Only the first '{' starts the document. Braces and text before it are ignored.
        if (pila.empty() && !dentro) {
            dentro = true; // the document's outermost group
            grupoNuevo = true;
            return;
        }
        if (!dentro)
            return;
        // Beyond ProfundidadMaxima a level is only counted in exceso, so the group shares the
        // state of the deepest kept one, and its '}' pops the count instead of the stack.
        if (static_cast<int>(pila.size()) >= ProfundidadMaxima)
            ++exceso;
        else
            pila.push_back(actual);
        // grupoNuevo lets the next control word act as the group's destination. formatoCambiado
        // makes the next character rebuild its format.
        grupoNuevo = true;
        marcado = false;
        formatoCambiado = true;
    }

    void cerrarGrupo()
    {
        saltoPendiente = 0;
        grupoNuevo = marcado = false;
        if (!dentro)
            return;
        // Closes a level that was only counted, leaving actual unchanged.
        if (exceso > 0) {
            --exceso;
            return;
        }
        // A font-table entry without its closing ';' is saved when its group closes.
        if (actual.destino == Destino::Fuentes)
            guardarFuente();
        if (pila.empty()) {
            terminado = true; // text after the outermost group is not read
            return;
        }
        // Restores the parent's state, undoing every change made inside the group.
        actual = pila.back();
        pila.pop_back();
        formatoCambiado = true;
    }

    // Reads a control word: letters (the name is cut to 32 bytes), then a '-' only if a digit
    // follows, then digits, then one space that belongs to the word. The value stops growing at
    // INT32_MAX and is capped there, so an over-long parameter gives INT32_MAX, which Twips then
    // clamps.
    void leerControl()
    {
        // A backslash at the very end of the data is dropped.
        if (pos >= datos.size())
            return;
        const unsigned char c = byte(pos);
        // A non-letter after the backslash is a one-byte control symbol.
        if (!esLetra(c)) {
            ++pos;
            leerSimbolo(c);
            return;
        }
        const qsizetype inicio = pos;
        while (pos < datos.size() && esLetra(byte(pos)))
            ++pos;
        const QByteArray nombre = datos.mid(inicio, std::min<qsizetype>(pos - inicio, 32));
        bool hayParametro = false;
        qint64 valor = 0;
        bool negativo = false;
        if (pos < datos.size() && byte(pos) == '-' && pos + 1 < datos.size() && esDigito(byte(pos + 1))) {
            negativo = true;
            ++pos;
        }
        while (pos < datos.size() && esDigito(byte(pos))) {
            hayParametro = true;
            if (valor < INT32_MAX)
                valor = valor * 10 + (byte(pos) - '0');
            ++pos;
        }
        if (pos < datos.size() && byte(pos) == ' ')
            ++pos;
        valor = std::min<qint64>(valor, INT32_MAX);
        const int parametro = static_cast<int>(negativo ? -valor : valor);
        palabraLeida(nombre, hayParametro, parametro);
    }

    void leerSimbolo(unsigned char c)
    {
        const bool eraNuevo = grupoNuevo;
        grupoNuevo = false;
        switch (c) {
        // \* marks the next word as an optional destination only when \* opens a group. grupoNuevo
        // is kept so that word still counts as the group's first.
        case '*':
            marcado = eraNuevo;
            grupoNuevo = eraNuevo;
            return;
        case '\'': {
            // Two hex digits; a shorter escape is dropped with its digit.
            int valor = 0;
            int digitos = 0;
            for (; digitos < 2 && pos < datos.size() && hex(byte(pos)) >= 0; ++digitos)
                valor = valor * 16 + hex(byte(pos++));
            if (digitos == 2)
                caracterLeido(decodificar(static_cast<unsigned char>(valor)));
            return;
        }
        // Escaped braces and backslash are literal text.
        case '\\': case '{': case '}':
            caracterLeido(c);
            return;
        case '~':
            caracterLeido(QChar::Nbsp);
            return;
        case '_':
            caracterLeido(u'\u2011');
            return;
        case '\r': case '\n':
            if (!consumirSalto())
                parrafo();
            return;
        default:
            consumirSalto(); // \- \| \: and unknown symbols count only for \uN skipping
            return;
        }
    }

    // The value of a hex digit, or -1 for any other byte.
    static int hex(unsigned char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // A character after \uN that stands in for it is dropped.
    bool consumirSalto()
    {
        if (saltoPendiente <= 0)
            return false;
        --saltoPendiente;
        return true;
    }

    void palabraLeida(const QByteArray &nombre, bool hayParametro, int valor)
    {
        const bool eraNuevo = grupoNuevo;
        const bool eraMarcado = marcado;
        grupoNuevo = marcado = false;
        const auto encontrada = Vocabulario().constFind(nombre);
        const Entrada entrada = encontrada == Vocabulario().cend() ? Entrada{Palabra::Desconocida}
                                                                     : *encontrada;
        // \bin skips its N bytes of binary data in any destination, capped at the end of the data.
        // Without a parameter it skips nothing.
        if (entrada.palabra == Palabra::Binario) {
            pos += std::clamp<qsizetype>(hayParametro ? valor : 0, 0, datos.size() - pos);
            return;
        }
        // Before the outermost group, or inside a skipped destination, words are read only to be
        // ignored.
        if (!dentro || actual.destino == Destino::Saltar)
            return;
        if (eraMarcado) {
            actual.destino = Destino::Saltar; // {\*\...} destinations are optional
            return;
        }
        if (saltoPendiente > 0 && entrada.palabra != Palabra::Unicode) {
            --saltoPendiente;
            return;
        }
        switch (entrada.palabra) {
        // Table and ignorable words become destinations only as the first word of a group.
        // Anywhere else they do nothing.
        case Palabra::TablaFuentes:
            if (eraNuevo)
                actual.destino = Destino::Fuentes;
            return;
        case Palabra::TablaColores:
            if (eraNuevo) {
                actual.destino = Destino::Colores;
                colorIniciado = false;
            }
            return;
        case Palabra::Ignorable:
            if (eraNuevo)
                actual.destino = Destino::Saltar;
            return;
        default:
            break;
        }
        switch (actual.destino) {
        case Destino::Fuentes:
            palabraTablaFuentes(entrada.palabra, valor);
            return;
        case Destino::Colores:
            palabraTablaColores(entrada.palabra, valor);
            return;
        default:
            palabraTexto(entrada, hayParametro, valor);
        }
    }

    void palabraTablaFuentes(Palabra palabra, int valor)
    {
        // Each \fN starts a new entry and saves the one before it. The name's characters arrive
        // through caracterTablas.
        if (palabra == Palabra::Fuente) {
            guardarFuente();
            fuenteEnCurso = valor;
        } else if (palabra == Palabra::JuegoCaracteres) {
            juegoEnCurso = valor;
        }
    }

    // Stores the entry being read under its number, if one was started and the table has room. A
    // repeated number replaces the earlier entry. The working fields reset either way.
    void guardarFuente()
    {
        if (fuenteEnCurso >= 0 && fuentes.size() < EntradasTablaMaximas)
            fuentes.insert(fuenteEnCurso, {nombreEnCurso.trimmed(), juegoEnCurso});
        fuenteEnCurso = -1;
        juegoEnCurso = 0;
        nombreEnCurso.clear();
    }

    void palabraTablaColores(Palabra palabra, int valor)
    {
        // Components clamp to 0–255. Only \red, \green and \blue mark the colour as given; other
        // words in the table leave it alone.
        const int componente = std::clamp(valor, 0, 255);
        switch (palabra) {
        case Palabra::Rojo: colorEnCurso.setRed(componente); break;
        case Palabra::Verde: colorEnCurso.setGreen(componente); break;
        case Palabra::Azul: colorEnCurso.setBlue(componente); break;
        default: return;
        }
        colorIniciado = true;
    }

    // In the font table, ';' ends an entry and other characters form its name, up to
    // LongitudNombreMaxima. In the colour table only ';' counts. It appends the colour, or an
    // invalid QColor when no component was given, so {\colortbl;\red255\green0\blue0;} gives index
    // 0 automatic and index 1 red.
    void caracterTablas(char16_t c)
    {
        if (actual.destino == Destino::Fuentes) {
            if (c == ';')
                guardarFuente();
            else if (nombreEnCurso.size() < LongitudNombreMaxima)
                nombreEnCurso.append(QChar(c));
        } else if (actual.destino == Destino::Colores && c == ';') {
            if (colores.size() < EntradasTablaMaximas)
                colores.append(colorIniciado ? colorEnCurso : QColor()); // empty: automatic
            colorEnCurso = QColor(0, 0, 0);
            colorIniciado = false;
        }
    }

    void palabraTexto(const Entrada &entrada, bool hayParametro, int valor)
    {
        // A toggle without parameter switches on, with 0 switches off.
        const bool activo = !hayParametro || valor != 0;
        Estado &e = actual;
        // Any word may change the formatting, so the next character rebuilds its format and
        // compares it with the buffered one.
        formatoCambiado = true;
        switch (entrada.palabra) {
        case Palabra::FuentePorDefecto: fuentePorDefecto = valor; break;
        case Palabra::TabuladorPorDefecto:
            // \deftab changes the tab distance of the whole document, not the group state.
            if (valor > 0)
                fijarTabulador(Twips(valor));
            break;
        case Palabra::Pard: e.restablecerParrafo(); break;
        case Palabra::Par: parrafo(); break;
        case Palabra::Izquierda: e.alineacion = Qt::AlignLeft; break;
        case Palabra::Derecha: e.alineacion = Qt::AlignRight; break;
        case Palabra::Centro: e.alineacion = Qt::AlignHCenter; break;
        case Palabra::Justificado: e.alineacion = Qt::AlignJustify; break;
        case Palabra::SangriaIzquierda: e.sangriaIzquierda = Twips(valor); break;
        case Palabra::SangriaDerecha: e.sangriaDerecha = Twips(valor); break;
        case Palabra::PrimeraLinea: e.primeraLinea = Twips(valor); break;
        // Space before and after a paragraph cannot be negative.
        case Palabra::EspacioAntes: e.espacioAntes = std::max(0, Twips(valor)); break;
        case Palabra::EspacioDespues: e.espacioDespues = std::max(0, Twips(valor)); break;
        case Palabra::Interlineado: e.interlineado = Twips(valor); break;
        case Palabra::InterlineadoMultiple: e.interlineadoMultiple = activo; break;
        case Palabra::Tabulador:
            // At most 64 tab stops per paragraph state, and each must be positive.
            if (valor > 0 && e.tabuladores.size() < 64)
                e.tabuladores.append(Twips(valor));
            break;
        case Palabra::Plain: e.restablecerCaracter(); break;
        case Palabra::Fuente: e.fuente = std::max(0, valor); break;
        case Palabra::Tamano:
            // From 2 points, so that Qt's smaller super- and subscript font stays above 0.
            if (valor > 0)
                e.mediosPuntos = std::clamp(valor, 4, 3276);
            break;
        case Palabra::Negrita: e.negrita = activo; break;
        case Palabra::Cursiva: e.cursiva = activo; break;
        case Palabra::Subrayado: e.subrayado = activo; break;
        case Palabra::SinSubrayado: e.subrayado = false; break;
        case Palabra::Oculto: e.oculto = activo; break;
        case Palabra::ColorTexto: e.color = valor; break;
        case Palabra::Resaltado: e.resaltado = valor; break;
        case Palabra::Superindice: e.vertical = QTextCharFormat::AlignSuperScript; break;
        case Palabra::Subindice: e.vertical = QTextCharFormat::AlignSubScript; break;
        case Palabra::SinSuperSub:
            e.vertical = QTextCharFormat::AlignNormal;
            e.elevacion = 0;
            break;
        case Palabra::Subir: e.elevacion = std::clamp(hayParametro ? valor : 6, -3276, 3276); break;
        case Palabra::Bajar: e.elevacion = -std::clamp(hayParametro ? valor : 6, -3276, 3276); break;
        case Palabra::SaltoUnicode: e.saltoUnicode = std::clamp(valor, 0, 255); break;
        case Palabra::Tab: caracterLeido(u'\t', false); break;
        case Palabra::Linea: caracterLeido(QChar::LineSeparator, false); break;
        case Palabra::Caracter: caracterLeido(entrada.caracter, false); break;
        case Palabra::Unicode:
            unicodeLeido(valor);
            break;
        default:
            break; // flags that change nothing shown: keep-with-next, widow control, language...
        }
    }

    // Converts twips to pixels with TwipsPorPixel and sets the default tab distance for the whole
    // document.
    void fijarTabulador(int twips)
    {
        QTextOption opcion = documento.defaultTextOption();
        opcion.setTabStopDistance(qreal(twips) / TwipsPorPixel);
        documento.setDefaultTextOption(opcion);
    }

    void unicodeLeido(int valor)
    {
        saltoPendiente = 0;
        if (valor < 0 && valor >= -32768)
            valor += 65536;
        if (valor < 0 || valor > 0xFFFF)
            valor = QChar::ReplacementCharacter;
        caracterLeido(static_cast<char16_t>(valor), false);
        saltoPendiente = actual.saltoUnicode;
    }

    char16_t decodificar(unsigned char c) const
    {
        // Bytes map through the symbol table only in text whose current font has character set 2.
        // Table characters always use code page 1252.
        if (actual.destino == Destino::Texto && fuenteActual().juego == 2)
            return CaracterSimbolo(c);
        return CaracterCp1252(c);
    }

    // The group's font, or \deff when no \f was given. An unknown number gives an empty entry,
    // which sets no family and decodes as code page 1252.
    const FuenteRtf &fuenteActual() const
    {
        static const FuenteRtf ninguna;
        const auto f = fuentes.constFind(actual.fuente >= 0 ? actual.fuente : fuentePorDefecto);
        return f == fuentes.cend() ? ninguna : *f;
    }

    // One character of text or of a table; `contable` when \uN may skip it.
    void caracterLeido(char16_t c, bool contable = true)
    {
        grupoNuevo = marcado = false;
        if (!dentro || (contable && consumirSalto()))
            return;
        switch (actual.destino) {
        case Destino::Saltar:
            return;
        case Destino::Fuentes:
        case Destino::Colores:
            caracterTablas(c);
            return;
        case Destino::Texto:
            break;
        }
        // Hidden text and unprintable characters are dropped.
        if (actual.oculto || !caracterVisible(c))
            return;
        // The block a \par left pending opens only now, so a trailing \par adds no empty block at
        // the end.
        if (bloquePendiente) {
            cursor.insertBlock();
            bloquePendiente = false;
        }
        // The buffer is flushed only when the rebuilt format really differs, so a run of equal
        // formatting goes in as one insertText.
        if (formatoCambiado) {
            const QTextCharFormat nuevo = formatoCaracter();
            if (nuevo != formatoPendiente) {
                vaciar();
                formatoPendiente = nuevo;
            }
            formatoCambiado = false;
        }
        pendiente.append(QChar(c));
    }

    // Characters QTextCursor would take as block or frame breaks, and controls, are dropped.
    static bool caracterVisible(char16_t c)
    {
        // Tab is the only control character kept. The other ones below 0x20, and the code points
        // listed below, are dropped.
        if (c < 0x20)
            return c == u'\t';
        return c != QChar::ParagraphSeparator && c != 0xFDD0 && c != 0xFDD1 && c != QChar::ObjectReplacementCharacter
            && c != 0x7F && c != 0xFFFF && c != 0xFFFE;
    }

    QTextCharFormat formatoCaracter() const
    {
        QTextCharFormat f;
        const FuenteRtf &fuente = fuenteActual();
        if (!fuente.nombre.isEmpty())
            f.setFontFamilies({fuente.nombre});
        // Half points to points: \fs24 gives 12.
        f.setFontPointSize(actual.mediosPuntos / 2.0);
        f.setFontWeight(actual.negrita ? QFont::Bold : QFont::Normal);
        f.setFontItalic(actual.cursiva);
        f.setFontUnderline(actual.subrayado);
        // Invalid entries, whether automatic or out of range, leave the foreground and background
        // unset.
        if (const QColor c = color(actual.color); c.isValid())
            f.setForeground(c);
        if (const QColor c = color(actual.resaltado); c.isValid())
            f.setBackground(c);
        f.setVerticalAlignment(actual.vertical);
        if (actual.elevacion != 0)
            f.setBaselineOffset(100.0 * actual.elevacion / actual.mediosPuntos);
        return f;
    }

    QColor color(int indice) const
    {
        return indice >= 0 && indice < colores.size() ? colores.at(indice) : QColor();
    }

    QTextBlockFormat formatoBloque() const
    {
        QTextBlockFormat f;
        f.setAlignment(actual.alineacion);
        f.setLeftMargin(qreal(actual.sangriaIzquierda) / TwipsPorPixel);
        f.setRightMargin(qreal(actual.sangriaDerecha) / TwipsPorPixel);
        f.setTextIndent(qreal(actual.primeraLinea) / TwipsPorPixel);
        f.setTopMargin(qreal(actual.espacioAntes) / TwipsPorPixel);
        f.setBottomMargin(qreal(actual.espacioDespues) / TwipsPorPixel);
        // \sl with \slmult1 is a multiple of single spacing in 240ths: \sl360\slmult1 gives 150%.
        // Without \slmult, a positive value is a minimum height and a negative one an exact
        // height, both in twips.
        const int sl = actual.interlineado;
        if (sl != 0 && actual.interlineadoMultiple)
            f.setLineHeight(std::abs(sl) * 100.0 / 240, QTextBlockFormat::ProportionalHeight);
        else if (sl > 0)
            f.setLineHeight(qreal(sl) / TwipsPorPixel, QTextBlockFormat::MinimumHeight);
        else if (sl < 0)
            f.setLineHeight(qreal(-sl) / TwipsPorPixel, QTextBlockFormat::FixedHeight);
        if (!actual.tabuladores.isEmpty()) {
            QList<QTextOption::Tab> tabs;
            for (int t : actual.tabuladores)
                tabs.append(QTextOption::Tab(qreal(t) / TwipsPorPixel, QTextOption::LeftTab));
            f.setTabPositions(tabs);
        }
        return f;
    }

    // Writes the buffered run with the format it was read under.
    void vaciar()
    {
        if (pendiente.isEmpty())
            return;
        cursor.insertText(sinSustitutosSueltos(pendiente), formatoPendiente);
        pendiente.clear();
    }

    static QString sinSustitutosSueltos(QString texto)
    {
        for (qsizetype i = 0; i < texto.size(); ++i) {
            const QChar c = texto.at(i);
            if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate())
                ++i;
            else if (c.isSurrogate())
                texto[i] = QChar::ReplacementCharacter;
        }
        return texto;
    }

    // \par ends the paragraph with the formatting in force; the next block opens with text.
    void parrafo()
    {
        if (!dentro || actual.destino != Destino::Texto)
            return;
        // Two \par in a row open the block the first one left pending, which gives an empty
        // paragraph.
        if (bloquePendiente)
            cursor.insertBlock();
        vaciar();
        // The block takes the paragraph state in force at the \par.
        cursor.setBlockFormat(formatoBloque());
        // An empty block (length 1 is only its separator) takes the current char format, so the
        // empty line keeps the current font.
        if (cursor.block().length() <= 1)
            cursor.setBlockCharFormat(formatoCaracter());
        bloquePendiente = true;
    }

    void terminar()
    {
        vaciar();
        // The last block gets its format only if it has text and no \par has formatted it already.
        if (!bloquePendiente && !cursor.block().text().isEmpty())
            cursor.setBlockFormat(formatoBloque());
    }

    // References to the caller's data and document, which must stay alive for the read.
    const QByteArray &datos;
    QTextDocument &documento;
    QTextCursor cursor;
    qsizetype pos = 0;
    // dentro: the outermost '{' has been seen. terminado: its matching '}' has been seen.
    bool dentro = false;
    bool terminado = false;

    // pila holds the parent states of the open groups, at most ProfundidadMaxima of them. exceso
    // counts the deeper levels.
    std::vector<Estado> pila;
    Estado actual;
    int exceso = 0;
    // grupoNuevo: no text or word yet in the group just opened. marcado: that group began with \*.
    bool grupoNuevo = false;
    bool marcado = false;
    int saltoPendiente = 0;

    QHash<int, FuenteRtf> fuentes;
    int fuentePorDefecto = 0;
    int fuenteEnCurso = -1;
    int juegoEnCurso = 0;
    QString nombreEnCurso;

    QList<QColor> colores;
    QColor colorEnCurso{0, 0, 0};
    bool colorIniciado = false;

    // pendiente is text read but not yet inserted, all in formatoPendiente. formatoCambiado means
    // the state may have changed since that format was computed. bloquePendiente means a \par
    // waits for more text to open a block.
    QString pendiente;
    QTextCharFormat formatoPendiente;
    bool formatoCambiado = true;
    bool bloquePendiente = false;
};

} // namespace

// Replaces the document's content with the RTF. Undo is off during the read, so the load leaves no
// undo steps, and the previous setting is restored afterwards.
void LeerRtf(const QByteArray &rtf, QTextDocument &documento)
{
    const bool deshacer = documento.isUndoRedoEnabled();
    documento.setUndoRedoEnabled(false);
    documento.clear();
    Lector(rtf, documento).leer();
    documento.setUndoRedoEnabled(deshacer);
}
