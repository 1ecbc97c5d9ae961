#pragma once

// The points the window, the plan and the browser edition are held against each other with:
// a small pair of catalogues and one row per point, as the plan's list gives it (the columns
// named, then the cells). Plain C++, so that the WebAssembly build reads the very same rows.

#include <string_view>

namespace quenra::plan::test {

inline constexpr std::string_view kPlanLubricators =
    "# test lubricators\r\nLUB-A,120\r\nLUB-B,250\r\nLUB-C,60\r\n";
// ODD has no bearing type (0); BADD has a D that is not a number.
inline constexpr std::string_view kPlanBearings = "6204,1,47,20,14,1\r\nNU205,3,52,25,15,2\r\n"
                                                  "22216,5,140,80,33,2\r\nODD,0,47,20,14,1\r\n"
                                                  "BADD,1,47x,20,14,1\r\n";

struct ComparedPoint
{
    const char *name;
    const char *columns;
    const char *cells;
    bool ok; // whether the plan takes the point as usable
};

inline constexpr ComparedPoint kComparedPoints[] = {
    // General Bearing panel.
    {"catalogue bearing", "bearing,speed,lubricator", "6204,1450,LUB-A", true},
    {"type and conditions over the catalogue's",
     "bearing,type,speed,hours,temperature,contamination,moisture,vibration,shaft,lubricator",
     "NU205,2,2950,16,2,3,2,2,3,LUB-B", true},
    {"hours 30 capped", "bearing,speed,hours,lubricator", "22216,980,30,LUB-C", true},
    {"dimensions only, groove, Other capacity", "type,D,d,B,duct,speed,capacity",
     "4,90,50,23,groove,600,250", true},
    {"decimal dimensions", "type,D,d,B,speed,lubricator", "1,47.50,20.0,14,1450,LUB-B", true},
    {"adjusted K", "bearing,speed,k,lubricator", "6204,1450,0.735,LUB-A", true},
    {"adjusted K of 0", "bearing,speed,k,lubricator", "6204,1450,0,LUB-A", false},
    {"half a month", "bearing,speed,temperature,contamination,moisture,lubricator",
     "22216,980,3,3,3,LUB-A", true},
    {"need beyond half a month", "bearing,speed,temperature,contamination,moisture,capacity",
     "22216,980,3,3,3,5", false},
    {"no speed: -", "bearing,lubricator", "6204,LUB-A", false},
    {"zero region of the table", "type,D,d,B,speed,lubricator", "1,200,100,30,5000,LUB-A", false},
    {"smallest K", "type,D,d,B,speed,temperature,contamination,moisture,vibration,shaft,lubricator",
     "4,47,20,14,1450,4,4,4,3,3,LUB-A", false},
    {"speed beyond the table", "bearing,speed,lubricator", "6204,99999,LUB-A", false},
    {"catalogue D not a number", "bearing,speed,lubricator", "BADD,1450,LUB-A", false},
    // Electric Motor panel.
    {"motor 62XX 10", "mode,series,size,speed,lubricator", "motor,62XX,10,1800,LUB-A", true},
    {"motor by designation, hours 30 capped", "mode,bearing,speed,hours,vibration,shaft,lubricator",
     "motor,NU316,990,30,2,3,LUB-B", true},
    {"motor half a month", "mode,bearing,speed,temperature,contamination,lubricator",
     "motor,22218,740,2,3,LUB-A", true},
    {"motor adjusted K and 10 h", "mode,series,size,speed,hours,k,lubricator",
     "motor,62XX,11,1800,10,0.7,LUB-A", true},
    {"motor Other capacity", "mode,bearing,speed,capacity", "motor,6316,1780,125", true},
    {"motor size the series lacks", "mode,bearing,speed,lubricator", "motor,6239,1800,LUB-A",
     false},
    {"motor without speed", "mode,series,size,lubricator", "motor,nu2xx,45,LUB-C", false},
    {"motor speed below the first band", "mode,series,size,speed,lubricator",
     "motor,232XX,41,0.5,LUB-B", false},
    {"motor need beyond half a month", "mode,series,size,speed,lubricator",
     "motor,NU2XX,45,1800,LUB-A", false},
    {"motor negative hours", "mode,series,size,speed,hours,lubricator",
     "motor,62XX,10,1800,-8,LUB-A", false},
    {"motor adjusted K of 0", "mode,series,size,speed,k,lubricator", "motor,62XX,10,1800,0,LUB-A",
     false},
    // Inputs no result can be computed from: "-" and the same reason in both.
    {"speed typed into the dash", "bearing,speed,lubricator", "6204,-1450,LUB-A", false},
    {"speed below 1 rpm", "bearing,speed,lubricator", "6204,0.5,LUB-A", false},
    {"negative hours", "bearing,speed,hours,lubricator", "6204,1450,-8,LUB-A", false},
    {"bearing not in the catalogue", "bearing,type,speed,lubricator", "9204-2RS,1,1450,LUB-A",
     false},
    {"negative D", "type,D,d,B,speed,lubricator", "1,-180,100,30,1450,LUB-A", false},
    {"B of 0", "type,D,d,B,speed,lubricator", "1,180,100,0,1450,LUB-A", false},
    {"d above D", "type,D,d,B,speed,lubricator", "5,180,200,46,1450,LUB-A", false},
    // Numbers as printed on bearings.
    {"sealed bearing", "bearing,speed,lubricator", "6204-2RS,1450,LUB-A", true},
    {"suffix and blanks", "bearing,speed,lubricator", "nu 205 ecp,1450,LUB-B", true},
    {"suffix after a blank", "bearing,speed,lubricator", "22216 EK,980,LUB-C", true},
};

} // namespace quenra::plan::test
