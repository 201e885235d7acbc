// The command ids of the menus and of the commands no menu shows. They keep
// the handheld's numbers: workspace files, Libraries and the replay's
// <CMD:n> name commands by them.
#pragma once

namespace cmd {

enum Id : int {
    // The soft keys under the screen.
    EqnsButton = 40115,       // opens the block popup (the graph popup while the graph shows)
    WorkspaceButton = 40001,  // carries the "Workspace" menu

    // "Workspace" menu.
    Format = 40102,
    Graph = 40125,            // also the Record key
    RpnAos = 40094,
    ResetWorkspace = 40092,
    Load = 40059,
    Save = 40060,
    SaveDefault = 40077,
    LoadDefault = 40076,
    ClearVariables = 40065,
    ClearEquations = 40066,
    ClearAll = 40064,
    SetAsStartup = 40081,
    ExportText = 40083,
    SetScriptDirectory = 40085,
    QuickSelects = 40173,
    FullScreen = 40175,       // also the Vol Down key
    Help = 40174,
    About = 40061,
    Exit = 40027,

    // Block popup "Eqns".
    ShowAnswer = 40057,
    Red = 40007,
    Green = 40008,
    Yellow = 40121,
    Blue = 40009,
    Purple = 40131,
    ClearColour = 40010,
    ClearAllColours = 40023,
    DegRad = 40135,
    RunFromHere = 40084,
    CopyEquation = 40024,
    PasteEquation = 40025,
    InsertEquation = 40026,
    DeleteEquation = 40006,
    DeleteAbove = 40091,
    DeleteBelow = 40079,
    ClearEntry = 1066,
    Undo = 40129,

    // Graph popup "G" (the graph window's own commands).
    UndoScaling = 40100,
    Autoscale = 40052,
    ScaleY = 40097,
    ZoomIn = 40018,
    ZoomOut = 40019,
    ZoomOut4x = 40055,
    Grids = 40093,
    GraphSettings = 40020,
    GraphKeyHelp = 40169,
    // The default view (keypad 9) and the replot have no popup entry;
    // "Export Picture..." writes the graph as a PNG.
    DefaultView = 40017,
    Replot = 40021,
    ExportPicture = 40180,

    // Without a menu entry.
    CompactMemory = 40078,
    CopyAnswer = 40082,
    SaveCurrent = 40088,
    UnloadFunctions = 40089,
    PasteClipboard = 40099,
    GraphAutoscale = 40126,

    // "Library" sub-menu: Library n is LibraryFirst + n.
    LibraryFirst = 7000,
    LibraryLast = 7099,
};

}  // namespace cmd
