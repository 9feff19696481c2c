#!/bin/sh
# Regenerates the files delivered beside Webloom (data/Webloom): the sample
# templates, the predefined pages, their pictures and the hand cursor.
# Texts are written here in UTF-8 and stored as GBK with CR LF, as the
# program and the Windows tools that share these files expect.
# Needs iconv, ImageMagick (convert) and python3.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../../data/Webloom}

# gbk FILE: stdin (UTF-8, LF) -> FILE (GBK, CR LF, no byte-order mark)
gbk() {
    mkdir -p "$(dirname "$1")"
    iconv -f UTF-8 -t GBK | sed 's/$/\r/' > "$1"
}

# ---------------------------------------------------------------- template 1
t="$out/templates/azure"
gbk "$t/data.ini" <<'EOF'
[Data]
Name=晴空 Azure
Author=Webloom 设计组
URL=https://webloom.example.org/templates/azure
Description=清爽的蓝白双栏布局，顶部横幅，导航菜单居左，适合个人和小型团队网站。
EOF
gbk "$t/main.txt" <<'EOF'
<!DOCTYPE html>
<html lang="zh-CN">
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gbk">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="author" content="<!--Author-->">
<title><!--PageName--> - <!--Title--></title>
<link rel="stylesheet" href="files/style.css">
</head>
<body>
<header class="banner">
  <img src="files/banner.jpg" alt="" class="banner-art">
  <div class="banner-text">
    <p class="site-title"><!--Title--></p>
    <p class="site-tagline">由 <!--Author--> 创建</p>
  </div>
</header>
<div class="layout">
  <nav class="menu">
    <ul>
<!--MenuItems-->
    </ul>
  </nav>
  <main class="content">
    <h1><!--PageName--></h1>
<!--PageContent-->
  </main>
</div>
<footer class="footer">
  &copy; <!--Title--> &middot; <!--Author--> &middot; 用 Webloom 建立
</footer>
</body>
</html>
EOF
gbk "$t/menuitem.txt" <<'EOF'
      <li><a href="<!--ItemPath-->"><!--ItemName--></a></li>
EOF
gbk "$t/files/style.css" <<'EOF'
/* 晴空 Azure */
* { box-sizing: border-box; }
html { background: #eef3f8; }
body {
  margin: 0 auto;
  max-width: 960px;
  font: 16px/1.7 "Noto Sans CJK SC", "Microsoft YaHei", "PingFang SC", sans-serif;
  color: #26323f;
  background: #ffffff;
  box-shadow: 0 0 24px rgba(30, 60, 90, 0.12);
}
.banner { position: relative; height: 180px; overflow: hidden; background: #2f6fb0; }
.banner-art { position: absolute; inset: 0; width: 100%; height: 100%; object-fit: cover; }
.banner-text { position: relative; padding: 48px 40px; color: #ffffff; }
.site-title { margin: 0; font-size: 34px; font-weight: 700; letter-spacing: 2px; }
.site-tagline { margin: 6px 0 0; opacity: 0.85; }
.layout { display: flex; gap: 32px; padding: 32px 40px; }
.menu { flex: 0 0 180px; }
.menu ul { list-style: none; margin: 0; padding: 0; }
.menu li { margin: 0 0 6px; }
.menu a {
  display: block; padding: 8px 14px; border-radius: 6px;
  color: #2f6fb0; text-decoration: none; background: #eef3f8;
}
.menu a:hover { color: #ffffff; background: #2f6fb0; }
.content { flex: 1; min-width: 0; }
.content h1 { margin-top: 0; font-size: 26px; color: #1d4d80; border-bottom: 2px solid #d7e4f1; padding-bottom: 8px; }
.content img { max-width: 100%; }
.footer { padding: 16px 40px; font-size: 13px; color: #6b7b8c; border-top: 1px solid #e3e9ef; }
@media (max-width: 640px) {
  .layout { flex-direction: column; padding: 20px; }
  .menu { flex: none; }
}
EOF

# A banner: sky gradient with soft hills (our own artwork).
convert -size 960x180 gradient:'#5da2e0-#2f6fb0' \
    -fill '#ffffff20' -draw 'circle 820,40 880,40' \
    -fill '#3c80c4' -draw 'ellipse 200,230 420,110 0,360' \
    -fill '#2c6aa8' -draw 'ellipse 700,250 460,120 0,360' \
    -strip -quality 85 "$t/files/banner.jpg"

# Previews: a sketch of the page (banner, menu, text lines).
preview() {
    size=$1; file=$2
    convert -size 190x190 xc:'#eef3f8' \
        -fill white -draw 'rectangle 12,8 178,182' \
        -fill '#3f86cc' -draw 'rectangle 12,8 178,52' \
        -fill '#ffffff' -draw 'rectangle 22,20 96,28' \
        -fill '#cfe0f1' -draw 'rectangle 22,34 70,38' \
        -fill '#eef3f8' -draw 'rectangle 20,62 62,72' -draw 'rectangle 20,76 62,86' -draw 'rectangle 20,90 62,100' \
        -fill '#2f6fb0' -draw 'rectangle 20,62 62,72' \
        -fill '#1d4d80' -draw 'rectangle 72,62 140,70' \
        -fill '#c4ced8' -draw 'rectangle 72,80 170,83' -draw 'rectangle 72,90 166,93' \
        -draw 'rectangle 72,100 170,103' -draw 'rectangle 72,110 150,113' \
        -draw 'rectangle 72,124 170,127' -draw 'rectangle 72,134 160,137' \
        -fill '#e3e9ef' -draw 'rectangle 12,168 178,169' \
        -resize "${size}x${size}!" -strip -quality 90 "$file"
}
preview 190 "$t/screen_full.jpg"
preview 80 "$t/screen_thumb.jpg"

# ---------------------------------------------------------------- template 2
t="$out/templates/paper"
gbk "$t/data.ini" <<'EOF'
[Data]
Name=素笺 Paper
Author=Webloom 设计组
URL=https://webloom.example.org/templates/paper
Description=单栏纸张风格，菜单横排在标题下方，没有图片，打开最快。
EOF
gbk "$t/main.txt" <<'EOF'
<!DOCTYPE html>
<html lang="zh-CN">
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gbk">
<title><!--Title--> | <!--PageName--></title>
<link rel="stylesheet" href="files/paper.css">
</head>
<body>
<div class="sheet">
<h1 class="site"><!--Title--></h1>
<ul class="menu">
<!--MenuItems-->
</ul>
<h2><!--PageName--></h2>
<!--PageContent-->
<p class="by"><!--Author--></p>
</div>
</body>
</html>
EOF
gbk "$t/menuitem.txt" <<'EOF'
<li><a href="<!--ItemPath-->"><!--ItemName--></a></li>
EOF
gbk "$t/files/paper.css" <<'EOF'
body { margin: 0; background: #f4f1ea; font: 17px/1.8 "Noto Serif CJK SC", "SimSun", serif; color: #333; }
.sheet { max-width: 720px; margin: 40px auto; padding: 40px 56px; background: #fffdf8; border: 1px solid #e2dccf; }
.site { margin: 0; font-size: 30px; color: #7a3b2e; }
.menu { list-style: none; margin: 12px 0 28px; padding: 0 0 12px; border-bottom: 1px solid #e2dccf; }
.menu li { display: inline; margin-right: 18px; }
.menu a { color: #7a3b2e; text-decoration: none; }
.menu a:hover { text-decoration: underline; }
.by { margin-top: 40px; color: #999; font-size: 14px; text-align: right; }
EOF

# ----------------------------------------------------------- predefined pages
page() {
    gbk "$out/pages/$1"
}
page contact.htm <<'EOF'
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gbk">
<title>联系我们</title>
</head>
<body>
<p>欢迎与我们联系，我们会在两个工作日内回复。</p>
<table border="0" cellpadding="4">
<tr><td><b>电话：</b></td><td>010-0000 0000</td></tr>
<tr><td><b>电子邮件：</b></td><td><a href="mailto:info@example.org">info@example.org</a></td></tr>
<tr><td><b>地址：</b></td><td>某市某区某路 1 号</td></tr>
</table>
<p>办公时间：周一至周五 9:00 - 17:30</p>
</body>
</html>
EOF
page about.htm <<'EOF'
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gbk">
<title>关于我们</title>
</head>
<body>
<p>我们是一个热爱生活、乐于分享的小团队。</p>
<p>这个网站记录我们的工作、想法和每一次小小的进步。</p>
<h3>我们的理念</h3>
<ul>
<li>简单：让每个人都能看懂。</li>
<li>真诚：只写我们相信的东西。</li>
<li>坚持：每周都有新内容。</li>
</ul>
</body>
</html>
EOF
page news.htm <<'EOF'
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gbk">
<title>最新消息</title>
</head>
<body>
<h3>网站正式开通</h3>
<p>经过几周的准备，我们的网站今天正式开通了。欢迎常来看看！</p>
<h3>下一步计划</h3>
<p>我们将陆续增加相册和留言栏目，敬请期待。</p>
</body>
</html>
EOF
page products.html <<'EOF'
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gbk">
<title>产品与服务</title>
</head>
<body>
<p>我们提供以下产品与服务：</p>
<ol>
<li><b>网站设计</b> —— 从构思到上线，一站完成。</li>
<li><b>内容编辑</b> —— 帮您把想法写成清楚的文字。</li>
<li><b>技术支持</b> —— 网站有问题，随时找我们。</li>
</ol>
</body>
</html>
EOF

# ------------------------------------------------------------- hand cursor
python3 "$here/make-hand-cursor.py" "$out/hand.cur"
