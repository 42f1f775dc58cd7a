#pragma once
// The one reference to each window of the program. The start-up block fills it
// in creation order; a window that needs another reads it here when a handler
// runs (never in its constructor: later windows do not exist yet then).
// Every layer may hold it: it only names the windows, and lists the parsers
// that follow the settings panel's angle unit.
#include "platform/AngleUnitParsers.h"

class CurveEquations;
class TMainForm;
class TAboutBox1;
class TPresentation;
class TIntersection;
class Trracine;
class Tsuppr;
class Tgraph;
class Tbinhex;
class TPage_dimension;
class Tetudep;
class Ttab_val;
class TNb_dev;
class Tintegrateur;
class Tcalcul;
class Thexa;
class Tsys3;
class Tbin;
class TSys1;
class TSys4;
class Tcalculateur_para;
class TZonecalcul;
class Ttangente;
class TSolveur;

struct Forms {
    // The student's y = f(x) equations, for the windows below the main one;
    // the main window puts itself here.
    CurveEquations* Equations = nullptr;
    TMainForm* MainForm = nullptr;
    TAboutBox1* AboutBox1 = nullptr;
    TPresentation* Presentation = nullptr;
    TIntersection* Intersection = nullptr;
    Trracine* racine = nullptr;
    Tsuppr* suppr = nullptr;
    Tgraph* graph = nullptr;
    Tbinhex* binhex = nullptr;  // the second instance; the first is never shown
    TPage_dimension* Page_dimension = nullptr;
    Tetudep* etudep = nullptr;
    Ttab_val* tab_val = nullptr;
    TNb_dev* Nb_dev = nullptr;
    Tintegrateur* integrateur = nullptr;
    Tcalcul* calcul = nullptr;
    Thexa* hexa = nullptr;
    Tsys3* sys3 = nullptr;
    Tbin* bin = nullptr;
    TSys1* Sys1 = nullptr;
    TSys4* Sys4 = nullptr;
    Tcalculateur_para* calculateur_para = nullptr;
    TZonecalcul* Zonecalcul = nullptr;
    Ttangente* tangente = nullptr;
    TSolveur* solveur = nullptr;  // the graphical solver, modeless

    // Filled by the windows as they are built: the curve evaluators and the
    // tools that read the curves as drawn. The calculation zone, a calculator
    // of its own, stays in radians and is not listed.
    AngleUnitParsers AngleUnits;
};
