#version 3.7;
#include "part.inc"
#declare A = array[277777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777777] { 1, 2 }
##version 3.7;
#include "colors.inc"
#declare R = 2;
#version 3.7;
#include "part.inc"
#declare A #m3> rotate y*30= array[2] { 1, 2 }
#macro M(P, R) sphere { P, R } #end
#for (I, 0#version 3.7;
#include "pייייייייייייייייייייייייייייייייייייייייייייייart.inc"
#declare A = array[2] { 1, 2 }
 tranmacro M(P, Rsl)a#macro M(P, R) spher,e { P 3),