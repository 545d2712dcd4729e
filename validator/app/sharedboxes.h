#pragma once
// What both validator programs tell the editor and the user at the end of a check: the editor
// window's class and the texts of the boxes shown when it cannot be told.
namespace validator {

inline constexpr char kEditorWindowClass[] = "TForm1";

inline constexpr char kCouldNotNotifyCaption[] = "Verimot: Could Not Send Message to Window";
inline constexpr char kCouldNotNotifyText[] =
    "An error occurred attempting to notify the TForm1 Window that an HTML document has been validated.";

inline constexpr char kOperationFailedCaption[] = "Verimot: Error";
inline constexpr char kOperationFailedText[] =
    "There was some type of error performing the operation. Please make sure that the program is set-up "
    "properly and that you are supplying all necessary and valid information with the command line. See "
    "the help system for more detailed information.";

}  // namespace validator
