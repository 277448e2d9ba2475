#!/usr/bin/env python3
# Writes content/scenes/gallery.json: every stick shape in every colour and gold, a small pinned
# board, and an interface panel. Run from the repository root after changing the layout, then
# refresh the golden picture (SCREW_UPDATE_GOLDEN=1 on the render tests) in the same commit.
import json, math
shapes = [
 (0,"Circle",-0.6,-0.6,1.2,1.2),(2,"ThinRectangle",-0.8,-0.19,1.6,0.38),(3,"NormalRectangle",-1.0,-0.22,2.0,0.44),
 (4,"ThickRectangle",-1.0,-0.3,2.0,0.6),(5,"FiveRectangle",-1.2,-0.22,2.4,0.44),(6,"Flower",-0.711,-0.629,1.422,1.369),
 (7,"Heart",-0.72,-0.653,1.44,1.3),(8,"L",-0.5,-0.8,1.1,1.6),(9,"BoldL",-0.6,-0.8,1.3,1.6),(10,"M",-0.9,-0.75,1.8,1.5),
 (11,"Plus",-0.75,-0.75,1.5,1.5),(12,"S",-0.537,-0.86,1.074,1.72),(13,"BigSquare",-0.65,-0.65,1.3,1.3),
 (14,"Triangle",-0.76,-0.491,1.521,1.352),(15,"NineRectangle",-2.18,-0.22,4.36,0.44),(16,"SevenRectangle",-1.69,-0.22,3.38,0.44)]
def hx(h):
    h=h.lstrip('#'); return [round(int(h[i:i+2],16)/255,4) for i in (0,2,4)]+[1]
colors = [("LightBlue","#2A9FD6","#6FD3FF"),("Pink","#D9468F","#FF8FC8"),("Blue","#2446C0","#4C7DFF"),
 ("LightPurple","#8E5FD6","#C9A2FF"),("LightGreen","#4FAF2C","#9BE86A"),("Red","#C42A22","#FF5A4E"),
 ("Purple","#62259C","#9B4DDB"),("Orange","#D96A0F","#FFA23A"),("Green","#168446","#2FC06A"),("Yellow","#D9A812","#FFE14D")]

def sr(sprite, order, color=None, **kw):
    f={"sprite":sprite,"sortingOrder":order}
    if color: f["color"]=color
    f.update(kw); return {"type":"SpriteRenderer","fields":f}

def stick(name, shape, col, pos, scale, rot, order, shadow_off):
    key="stick."+shape
    kids=[]
    if col is None:
        main=sr(key+".gold", order)
    else:
        cname,out,inn=col
        main=sr(key+".out", order, material="TwoTone", properties={"textures":{"_OutTexture":key+".out","_InTexture":key+".in"},
              "colors":{"_OutColor":hx(out),"_InColor":hx(inn)}})
    shadow={"name":name+" Shadow","transform":{"position":[pos[0],pos[1]-shadow_off,0.1],"rotation":[0,0,rot],"scale":[scale,scale,1]},
            "components":[sr(key+".soft",order-1,[0.25,0.16,0.08,0.32])]}
    obj={"name":name,"transform":{"position":[pos[0],pos[1],0],"rotation":[0,0,rot],"scale":[scale,scale,1]},"components":[main]}
    return [shadow,obj]

objs=[]
objs.append({"name":"Main Camera","tag":"MainCamera","transform":{"position":[0,0,-10]},
             "components":[{"type":"Camera","fields":{"orthographicSize":3.2,"backgroundColor":hx("#F6E7CF")}}]})
grid={"name":"Shapes","children":[]}
cols=colors+[None]
cw=3.6/11; top=3.1; rh=3.2/16
for r,(ot,name,bx,by,bw,bh) in enumerate(shapes):
    sc=min((cw-0.04)/bw,(rh-0.035)/bh)
    for c,col in enumerate(cols):
        cx=-1.8+cw*(c+0.5); cy=top-rh*(r+0.5)
        # centre the shape's bounds in the cell
        px=cx-(bx+bw/2)*sc; py=cy-(by+bh/2)*sc
        label=(col[0] if col else "Gold")
        grid["children"]+=stick(f"{name} {label}",name,col,(round(px,4),round(py,4)),round(sc,4),0,10,0.012)
objs.append(grid)

# A small board: plate, holes, two sticks pinned with screws.
board={"name":"Board","children":[]}
plate_y=-0.62
board["children"].append({"name":"Plate","transform":{"position":[0,plate_y,0.5]},"components":[sr("plate",0,drawMode=1,size=[3.52,0.86])]})
def hole(n,x,y):
    return {"name":n,"transform":{"position":[round(x,4),round(y,4),0.4],"scale":[0.27,0.27,1]},"components":[sr("hole",1)]}
def screw(n,x,y,rot):
    return {"name":n,"transform":{"position":[round(x,4),round(y,4),-0.1],"rotation":[0,0,rot],"scale":[0.3,0.3,1]},"components":[sr("screw",40)]}
sx,sy,ss=-0.78,plate_y+0.1,0.62
slots=[(-0.78,0),(0,0),(0.78,0)]
hp=[(sx+x*ss,sy+y*ss) for x,y in slots]
for i,(x,y) in enumerate(hp): board["children"].append(hole(f"Hole {i}",x,y))
rot=8; hs=0.5; hx0,hy0=0.95,plate_y+0.02
hslots=[(-0.3,0.18),(0.3,0.18),(0,-0.2)]
def rp(x,y,a):
    a=math.radians(a); return (x*math.cos(a)-y*math.sin(a), x*math.sin(a)+y*math.cos(a))
hh=[(hx0+rp(x*hs,y*hs,rot)[0],hy0+rp(x*hs,y*hs,rot)[1]) for x,y in hslots]
for i,(x,y) in enumerate(hh): board["children"].append(hole(f"Heart Hole {i}",x,y))
for i,(x,y) in enumerate([(-1.5,plate_y+0.22),(-1.5,plate_y-0.22),(1.5,plate_y-0.22),(1.5,plate_y+0.22),(-0.12,plate_y-0.26),(0.35,plate_y-0.26)]):
    board["children"].append(hole(f"Free Hole {i}",x,y))
# Sticks draw in their colour's layer order; shadows one step below.
blue=stick("Blue Stick","NormalRectangle",colors[0],(sx,sy),ss,0,20,0.04)
# The stick's mask keeps its shine on the stick.
blue[1]["components"].append({"type":"SpriteMask","fields":{"sprite":"stick.NormalRectangle.out","isCustomRangeActive":True,
    "backSortingOrder":20,"frontSortingOrder":21}})
blue[1]["children"]=[{"name":"Shine","transform":{"position":[-0.3,0.05,0],"rotation":[0,0,-60],"scale":[0.12,2.2,1]},
    "components":[sr("white",21,[1,1,1,0.35],maskInteraction=1)]}]
board["children"]+=blue
board["children"]+=stick("Heart Stick","Heart",colors[5],(hx0,hy0),hs,rot,22,0.04)
board["children"]+=stick("Gold Stick","ThinRectangle",None,(-0.85,plate_y-0.3),0.3,0,24,0.03)
for i,(x,y) in enumerate(hp[:2]): board["children"].append(screw(f"Screw {i}",x,y,20*i))
for i,(x,y) in enumerate(hh[:2]): board["children"].append(screw(f"Heart Screw {i}",x,y,45+30*i))
board["children"].append(screw("Free Screw",1.5,plate_y+0.22,-20))
objs.append(board)

UI=5
def rt(amin,amax,pivot,pos,size):
    return {"type":"RectTransform","fields":{"anchorMin":amin,"anchorMax":amax,"pivot":pivot,"anchoredPosition":pos,"sizeDelta":size}}
def ui(name,comps,children=None):
    o={"name":name,"layer":UI,"components":comps}
    if children: o["children"]=children
    return o
def text(s,size,color,align=4,bold=False):
    return {"type":"Text","fields":{"text":s,"fontSize":size,"color":color,"alignment":align,"bold":bold}}
def img(sprite,color=None,type_=0,**kw):
    f={"sprite":sprite,"type":type_}
    if color: f["color"]=color
    f.update(kw); return {"type":"Image","fields":f}
brown=hx("#6B4A2B"); white=[1,1,1,1]
def button(name,label,x,interactable=True,sprite="button.green"):
    return ui(name,[rt([0.5,0.5],[0.5,0.5],[0.5,0.5],[x,0],[290,116]),img(sprite,type_=1),
                    {"type":"Button","fields":{"interactable":interactable}}],
              [ui("Label",[rt([0,0],[1,1],[0.5,0.5],[0,6],[0,0]),text(label,52,white,4,True)])])
icons=[ui(f"Icon {n}",[rt([0,0],[0,0],[0.5,0.5],[0,0],[90,90]),img("icon."+n,preserveAspect=True)]) for n in ["coin","heart","star","gear","lock","plus","close"]]
rows=[]
for i in range(10):
    rows.append(ui(f"Row {i}",[rt([0,1],[0,1],[0.5,0.5],[0,0],[0,60]),img("button.white",[1,0.97,0.9,1],1)],
        [ui("Text",[rt([0,0],[1,1],[0.5,0.5],[0,0],[-40,0]),text(f"Level {i+1}   <color=#E08A00FF>+{(i+1)*25}</color>   <s>{(i+1)*40}</s>",34,brown,3)])]))
panel=ui("Panel",[rt([0.5,0],[0.5,0],[0.5,0],[0,20],[1032,600]),img("panel",type_=1)],[
    ui("Title",[rt([0,1],[1,1],[0.5,1],[0,-10],[-60,84]),text("Level <b>12</b>",72,brown,4,True)]),
    ui("Icons",[rt([0,1],[1,1],[0.5,1],[0,-92],[-60,90]),{"type":"GridLayoutGroup","fields":{"cellSize":[90,90],"spacing":[28,0],"constraintCount":7}}],icons),
    ui("Buttons",[rt([0,1],[1,1],[0.5,1],[0,-190],[-40,124])],[button("Normal","Play",-320),button("Pressed","Play",0),button("Disabled","Play",320,False)]),
    ui("Bar",[rt([0,1],[1,1],[0.5,1],[0,-326],[-140,60]),img("bar",hx("#E6D6C0"),1)],[
        ui("Fill",[rt([0,0],[1,1],[0.5,0.5],[0,0],[-12,-12]),img("bar",hx("#FFB02E"),3,fillAmount=0.65)]),
        ui("Coin",[rt([0,0.5],[0,0.5],[0.5,0.5],[-10,0],[96,96]),img("icon.coin",preserveAspect=True)]),
        ui("Amount",[rt([0,0],[1,1],[0.5,0.5],[0,2],[0,0]),text("<color=#FFFFFFFF>650</color> / 1000",42,brown,4,True)])]),
    ui("Scroll",[rt([0,0],[1,0],[0.5,0],[0,18],[-60,176]),img("panel.dark",type_=1),
                 {"type":"ScrollRect","fields":{"content":"Canvas/Panel/Scroll/Viewport/Content","viewport":"Canvas/Panel/Scroll/Viewport","verticalNormalizedPosition":0.6}}],[
        ui("Viewport",[rt([0,0],[1,1],[0.5,0.5],[0,0],[-28,-28])],[
            ui("Content",[rt([0,1],[1,1],[0,1],[0,0],[0,100]),{"type":"VerticalLayoutGroup","fields":{"spacing":10,"fitContent":True,"padding":{"left":8,"right":8,"top":6,"bottom":6}}}],rows)])]),
])
canvas=ui("Canvas",[rt([0,0],[0,0],[0,0],[0,0],[1080,1920]),{"type":"Canvas","fields":{}},{"type":"CanvasScaler","fields":{"referenceResolution":[1080,1920]}}],[panel])
objs.append(canvas)
objs.append({"name":"EventSystem","components":[{"type":"EventSystem","fields":{}}]})
json.dump({"objects":objs},open("content/scenes/gallery.json","w"),indent=1)

