#version 3.7;
#include "colors.inc"
#declare R = 2;
#macro Ball(P, C) sphere { P, R/2 pigment { color C } } #end
#for (I, 0, 2)
  object { Ball(<I*3, 0, 0>, Red) }
#end
#declare K = 0;
#while (K < 2) box { <-1,-1,-1>, <1,1,1> scale <1,2,3> rotate y*30 translate z*K pigment { rgb <0.1, 0.2, 0.3> } } #declare K = K + 1; #end
union { cylinder { 0, y*2, .5 } cone { 0, 1, y, 0 } texture { pigment { White } finish { phong 1 } } }
isosurface { function { x } }
light_source { <10, 10, -10> color White }
torus { 2, .5 rotate x*90 scale <1, 2, 1> }
plane { y, -1 pigment { checker } }
