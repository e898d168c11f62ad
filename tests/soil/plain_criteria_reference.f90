! Reference report blocks, tables and plot records of the liquefied sand, hybrid liquefied sand,
! loess and user-input p-y criteria, written by gfortran.
!
! Each case computes its curve afresh from the published equations (Rollins et al. 2005; Franke
! and Rollins 2013; the loess and user-curve rules) and writes the report lines and plot records
! with the edit descriptors of the criteria, into <case>.txt and <case>_plot.txt. The files under
! tests/data/plain_criteria_curves/ are its output, unchanged. To reproduce them:
!
!   cd tests/data/plain_criteria_curves
!   gfortran -o /tmp/plain_criteria_reference ../../soil/plain_criteria_reference.f90
!   /tmp/plain_criteria_reference
!
! The cases (depths, widths and unit weights in internal units: in, lb, pci or m, kN, kN/m3;
! the ground at the pile head, so the depth below the ground is the depth below the head):
program plain_criteria_reference
    implicit none
    real(8), parameter :: pci = 1d0 / 1728d0   ! lb/in3 per pcf
    ! liquefied sand: SI layer 1 capped before 150 mm; SI layer 1 on the fixed list with
    ! multipliers; US layer 2 with the stress-normalized depth past 6 m
    call liquefied('liquefied_si_capped', .false., 1, 0.6d0, 3d0, 0d0, 9d0, 1d0, 1d0, 1, 3d0)
    call liquefied('liquefied_si_fixed_list', .false., 1, 0.3d0, 1d0, 0d0, 9d0, 0.5d0, 2d0, 2, 1d0)
    call liquefied('liquefied_us_layer_2', .true., 2, 24d0, 180d0, 60d0, 100d0 * pci, 1d0, 1d0, 1, 180d0)
    ! hybrid: the hand-value point (one crossing); each other way the curves meet; a residual
    ! strength from the blow count in US units, stretched to an envelope; no residual strength; a
    ! US layer 2 normalized past 6 m
    call hybrid('hybrid_si_one_crossing', .false., 1, 0.6d0, 2d0, 0d0, 4d0, 9d0, 0d0, 0d0, 5d0, 5d0, &
                0.02d0, 0d0)
    call hybrid('hybrid_si_two_crossings', .false., 1, 1.0d0, 2d0, 0d0, 4d0, 9d0, 0d0, 0d0, 30d0, 30d0, &
                0.05d0, 0d0)
    call hybrid('hybrid_si_plateau', .false., 1, 0.3d0, 0.5d0, 0d0, 4d0, 9d0, 0d0, 0d0, 2d0, 2d0, &
                0.002d0, 0d0)
    call hybrid('hybrid_si_dilative_below', .false., 1, 0.3d0, 0.5d0, 0d0, 4d0, 9d0, 0d0, 0d0, 10d0, 10d0, &
                0.05d0, 0d0)
    call hybrid('hybrid_si_dilative_below_short', .false., 1, 0.3d0, 0.5d0, 0d0, 4d0, 9d0, 0d0, 0d0, 10d0, &
                10d0, 0.002d0, 0d0)
    call hybrid('hybrid_si_rising_crossing', .false., 1, 0.3d0, 0.5d0, 0d0, 4d0, 9d0, 0d0, 0d0, 2d0, 2d0, &
                0.005d0, 0d0)
    call hybrid('hybrid_us_blowcount', .true., 1, 24d0, 60d0, 0d0, 240d0, 60d0 * pci, 16d0, 16d0, 0d0, 0d0, &
                0d0, 40d0)
    call hybrid('hybrid_si_no_residual', .false., 2, 0.6d0, 2d0, 1d0, 4d0, 9d0, 3d0, 3d0, 0d0, 0d0, &
                0.02d0, 0d0)
    call hybrid('hybrid_us_layer_2_deep', .true., 2, 24d0, 300d0, 120d0, 480d0, 120d0 * pci, 10d0, 10d0, &
                500d0 / 144d0, 500d0 / 144d0, 0.01d0, 0d0)
    ! loess: US static below two widths; SI ten cycles near the head
    call loess('loess_us_static', .true., 1, 24d0, 60d0, 0d0, 1000d0, 1d0, 1)
    call loess('loess_si_ten_cycles', .false., 1, 0.6d0, 0.6d0, 0d0, 5000d0, 10d0, 3)
    ! user curves: US at mid-depth between the curves of the hand values; SI with a first point
    ! above zero deflection and multipliers
    call user_curves('user_us_mid_depth', .true., 20d0, 120d0, 0d0, 0d0, 240d0, &
                     [0d0, 0.5d0, 2d0], [0d0, 500d0, 1000d0], 3, [0d0, 1d0, 3d0], [0d0, 2000d0, 3000d0], 3, &
                     1d0, 1d0)
    call user_curves('user_si_first_point_above_zero', .false., 0.5d0, 3d0, 0d0, 0d0, 4d0, &
                     [0.01d0, 0.02d0, 0.05d0], [20d0, 30d0, 40d0], 3, [0.01d0, 0.02d0, 0.05d0], &
                     [40d0, 60d0, 80d0], 3, 0.5d0, 2d0)
contains

    ! ---- layout ----

    subroutine open_case(name)
        character(*), intent(in) :: name
        open(10, file=name // '.txt', status='replace', action='write')
        open(11, file=name // '_plot.txt', status='replace', action='write')
    end subroutine

    subroutine close_case()
        close(10)
        close(11)
    end subroutine

    ! label, "= " at column 56, the value in the descriptor, a blank and the unit (none: no blank)
    subroutine vline(label, v, fmt, unit)
        character(*), intent(in) :: label, fmt, unit
        real(8), intent(in) :: v
        if (len(unit) == 0) then
            write(10, '(A,T56,A,' // fmt // ')') label, '= ', v
        else
            write(10, '(A,T56,A,' // fmt // ',1X,A)') label, '= ', v, unit
        end if
    end subroutine

    subroutine topline(l, v, unit)
        integer, intent(in) :: l
        real(8), intent(in) :: v
        character(*), intent(in) :: unit
        write(10, '(A,I0,A,T56,A,F12.3,1X,A)') 'Depth of top of Layer ', l, ' below pile head  ', '= ', v, unit
    end subroutine

    ! the cell rule of the p-y table rows
    function cell(v0) result(text)
        real(8), intent(in) :: v0
        character(len=12) :: text
        real(8) :: v
        v = v0
        if (abs(v) < 1d-12) v = 0d0
        if (v == 0d0 .or. abs(v) < 1d-25) then
            write(text, '(1X,F11.5)') v
        else if (abs(v) > 99999999.99d0) then
            write(text, '(E12.5)') v
        else if (abs(v) > 99999.99999d0) then
            write(text, '(1X,F11.0)') v
        else if (abs(v) > 0.001d0) then
            write(text, '(1X,F11.5)') v
        else if (abs(v) >= 0.00001d0) then
            write(text, '(1X,F11.8)') v
        else
            write(text, '(E12.5)') v
        end if
    end function

    subroutine header(us)
        logical, intent(in) :: us
        if (us) then
            write(10, '(/,A)') '   y, inches         p, lbs/in   '
        else
            write(10, '(/,A)') '   y, meters          p, kN/m    '
        end if
        write(10, '(A)') '---------------   ---------------'
    end subroutine

    subroutine row(y, p, k, words)
        real(8), intent(in) :: y, p
        integer, intent(in) :: k
        character(*), intent(in) :: words
        write(10, '(2X,A,6X,A)') cell(y), cell(p)
        write(11, '(2E15.7,T120,A,I0,A)') y, p, 'Line 8(', k, words
    end subroutine

    subroutine line7(depth, i, words)
        real(8), intent(in) :: depth
        integer, intent(in) :: i
        character(*), intent(in) :: words
        write(11, '(E15.7,I5,T120,A,I0)') depth, 17, words, i
    end subroutine

    ! ---- liquefied sand (Rollins et al. 2005) ----

    subroutine liquefied(name, us, l, b, x, top, gam, pm, ym, i, drec)
        character(*), intent(in) :: name
        logical, intent(in) :: us
        integer, intent(in) :: l, i
        real(8), intent(in) :: b, x, top, gam, pm, ym, drec
        real(8) :: bm, pd, zn, a, bb, c, p150, plim, yumm, pmax, yu, y(17), p, ymm
        logical :: flag
        integer :: k
        real(8), parameter :: us_list(17) = [0d0, 0.125d0, 0.25d0, 0.375d0, 0.5d0, 1d0, 1.5d0, 2d0, 2.5d0, &
            3d0, 3.5d0, 4d0, 4.5d0, 5d0, 5.5d0, 5.905511811023622d0, 6.200787401574804d0]
        real(8), parameter :: si_list(17) = [0d0, 0.003d0, 0.0065d0, 0.01d0, 0.0125d0, 0.015d0, 0.03d0, &
            0.045d0, 0.06d0, 0.075d0, 0.09d0, 0.1d0, 0.115d0, 0.125d0, 0.14d0, 0.15d0, 0.1575d0]
        call open_case(name)
        if (us) then
            bm = 0.0254d0 * b
        else
            bm = b
        end if
        if (bm > 0.3d0) then
            pd = 3.81d0 * log(bm) + 5.6d0
        else
            pd = bm / 0.3d0
        end if
        if (us) then
            zn = 0.0254d0 * x
            if (l > 1) zn = 0.0254d0 * x * gam / 0.0368396d0
        else
            zn = x
            if (l > 1) zn = x * gam / 10d0
        end if
        a = 3d-7 * (1d0 + zn)**6.05d0
        bb = 2.8d0 * (1d0 + zn)**0.11d0
        c = 2.85d0 * (1d0 + zn)**(-0.41d0)
        p150 = a * (150d0 * bb)**c
        plim = min(p150, 15d0)
        flag = .not. (p150 < 15d0)
        yumm = 150d0
        if (flag) yumm = exp(log(15d0 / a) / c - log(bb))
        if (us) then
            pmax = pd * (plim * 5.710147152d0)
            yu = yumm / 25.4d0
        else
            pmax = pd * plim
            yu = yumm / 1000d0
        end if

        write(10, '(/,/,A,/,/)') 'p-y Curve Computed Using Liquefied Sand Criteria'
        if (us) then
            call topline(l, top / 12d0, 'ft')
            call vline('Depth of p-y curve below pile head      ', x / 12d0, 'F12.3', 'ft')
            call vline('Depth of p-y curve below ground surface ', x / 12d0, 'F12.3', 'ft')
        else
            call topline(l, top, 'm')
            call vline('Depth of p-y curve below pile head      ', x, 'F12.3', 'm')
            call vline('Depth of p-y curve below ground surface ', x, 'F12.3', 'm')
        end if
        if (l > 1) call vline('Normalized depth below ground surface in meters*', zn, 'F12.3', 'm')
        if (us) then
            call vline('Pile diameter', b, 'F12.3', 'in')
        else
            call vline('Pile diameter', b * 1000d0, 'F12.3', 'mm')
        end if
        call vline('Pile diameter in meters ', bm, 'F12.3', 'm')
        if (us) then
            call vline('Average effective unit weight ', gam * 1728d0, 'F12.3', 'pcf')
        else
            call vline('Average effective unit weight', gam, 'F12.5', 'kN/m3')
        end if
        call vline('A ', a, 'F12.5', '')
        call vline('B ', bb, 'F12.5', '')
        call vline('C ', c, 'F12.5', '')
        call vline('Pd', pd, 'F12.5', '')
        if (us) then
            call vline('Upper limit on P', pmax, 'F12.3', 'lb/in')
            call vline('Yu ', yu, 'F12.5', 'in')
        else
            call vline('Upper limit on P', pmax, 'F12.3', 'kN/m')
            call vline('Yu ', yu, 'F12.5', 'm')
        end if
        call vline('p-multiplier', pm, 'F12.5', '')
        call vline('y-multiplier', ym, 'F12.5', '')
        write(10, '(A)') ''
        if (l > 1) then
            write(10, '(A)') 'The depth of the p-y curve was equated to the initial vertical stress divided '
            write(10, '(A)') 'by 10 kN/m3, as recommended by Rollins, et al. (2005)'
        end if
        if (zn > 6d0) then
            write(10, '(A)') 'NOTE: The normalized depth of the p-y curve is deeper than the depth of '
            write(10, '(A)') '6.0 meters recommended by Rollins, et al. (2005)'
        end if
        call header(us)
        call line7(drec, i, 'Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ')
        if (flag) then
            do k = 1, 15
                y(k) = (k - 1) * yu / 15d0
            end do
            y(16) = yu
            y(17) = 1.05d0 * yu
        else if (us) then
            y = us_list
        else
            y = si_list
        end if
        do k = 1, 17
            if (us) then
                ymm = 25.4d0 * y(k)
                p = min(pmax, 5.710147152d0 * pd * a * (bb * ymm)**c)
                call row(ym * y(k), pm * p, k, '): y(in), p(lb/in), for liquefied sand')
            else
                ymm = 1000d0 * y(k)
                p = min(pmax, pd * a * (bb * ymm)**c)
                call row(ym * y(k), pm * p, k, '): y(m),  p(kN/m),  for liquefied sand')
            end if
        end do
        write(10, '(A)') ''
        call close_case()
    end subroutine

    ! ---- hybrid liquefied sand (Franke and Rollins 2013) ----

    function hybrid_p(y, pd, a, bb, c, pdil, yudil, pres, y50, yures) result(p)
        real(8), intent(in) :: y, pd, a, bb, c, pdil, yudil, pres, y50, yures
        real(8) :: p, d, r
        if (y <= yudil) then
            d = pd * a * (1000d0 * bb * y)**c
        else
            d = pdil
        end if
        if (y <= yures) then
            r = 0.5d0 * pres * (y / y50)**(1d0 / 3d0)
        else
            r = pres
        end if
        p = min(d, r)
    end function

    ! layer l from top to bot with blow counts ntop, nbot and residual strengths srtop, srbot (internal
    ! units), eps50 e50 at the point (0: the default), at depth x; envelope: the largest deflection
    ! found there (in), 0 for none
    subroutine hybrid(name, us, l, b, x, top, bot, gam, ntop, nbot, srtop, srbot, e50in, envelope)
        character(*), intent(in) :: name
        logical, intent(in) :: us
        integer, intent(in) :: l
        real(8), intent(in) :: b, x, top, bot, gam, ntop, nbot, srtop, srbot, e50in, envelope
        real(8) :: bm, zm, gk, pd, n, srk, srpsi, srpsf, e50, pres, y50, yures, zn, a, bb, c, p150
        real(8) :: pdil, yudil, yi, pii, y2, p2, y(17), p, share, largest, yl, pl, fl, fr
        logical :: computed, f1, f2, f3
        integer :: config, k, nn, j
        character(len=8) :: yu_unit, pu_unit
        call open_case(name)
        if (us) then
            bm = 0.0254d0 * b
            zm = 0.0254d0 * x
            gk = 271.4471312d0 * gam
        else
            bm = b
            zm = x
            gk = gam
        end if
        if (bm >= 0.3d0) then
            pd = 3.81d0 * log(bm) + 5.6d0
        else
            pd = 1.0128636155181834d0 * bm / 0.3d0
        end if
        n = ntop + (nbot - ntop) * (x - top) / (bot - top)
        computed = .not. (srtop > 0d0 .or. srbot > 0d0)
        if (computed) then
            if (n < 5d0) then
                srpsf = 0d0
                srpsi = 0d0
                srk = 0d0
            else if (n <= 16d0) then
                srpsf = 0.083467d0 * n**3 + 2.000777d0 * n**2 - 12.642774d0 * n + 90.689977d0
                srpsi = srpsf / 144d0
                srk = srpsf / 20.8854351212083d0
            else
                srpsi = 5.15614817361111d0
                srk = 35.55038871304321d0
                srpsf = srpsi * 144d0
            end if
        else
            srk = srtop + (srbot - srtop) * (x - top) / (bot - top)
            if (us) then
                srpsi = srk
                srk = srpsi * 144d0 / 20.8854351212083d0
            end if
        end if
        if (e50in > 0d0) then
            e50 = e50in
        else
            e50 = min(max(0.1537d0 * exp(-0.229d0 * n), 0.0005d0), 0.05d0)
        end if
        if (srk <= 0d0) then
            pres = 0d0
        else
            pres = min(9d0 * srk * bm, srk * bm * (3d0 + gk * zm / srk + 0.5d0 * zm / bm))
        end if
        y50 = 2.5d0 * e50 * bm
        yures = 8d0 * y50
        zn = zm
        if (l > 1) zn = zm * gk / 10d0
        a = 3d-7 * (1d0 + zn)**6.05d0
        bb = 2.8d0 * (1d0 + zn)**0.11d0
        c = 2.85d0 * (1d0 + zn)**(-0.41d0)
        p150 = a * (150d0 * bb)**c
        pdil = pd * min(p150, 15d0)
        if (p150 < 15d0) then
            yudil = 0.15d0
        else
            yudil = exp(log(15d0 / a) / c - log(bb)) / 1000d0
        end if
        yi = (pres / (2d0 * pd * a * (1000d0 * bb)**c * y50**(1d0 / 3d0)))**(1d0 / (c - 1d0 / 3d0))
        pii = pd * a * (1000d0 * bb * yi)**c
        f1 = yures > yudil
        f2 = pdil > pres
        f3 = yi > yudil
        if (f1 .and. .not. f2 .and. f3) then
            config = 1
        else if (f1 .and. f2 .and. .not. f3) then
            config = 2
        else if (.not. f1 .and. f2 .and. f3) then
            config = 3
        else if (f1 .and. .not. f2 .and. .not. f3) then
            config = 4
        else if (.not. f1 .and. .not. f2) then
            config = 5
        else if (yi <= yures) then
            config = 2      ! (F, T, F): crossing on the rising branches
        else
            config = 3
        end if
        y2 = 0d0
        p2 = 0d0
        if (config == 3) then
            y2 = (pres / (pd * a * bb**c))**(1d0 / c) / 1000d0
            p2 = pres
        else if (config == 4) then
            y2 = y50 * (2d0 * pdil / pres)**3
            p2 = pdil
        end if
        if (us) then
            fl = 1d0 / 0.0254d0
            fr = 5.71014666084564d0
            yu_unit = 'in'
            pu_unit = 'lb/in'
        else
            fl = 1d0
            fr = 1d0
            yu_unit = 'm'
            pu_unit = 'kN/m'
        end if

        write(10, '(/,/,A,/,A,/)') 'p-y Curve Computed Using the Hybrid Model for Liquefied Sand', repeat('-', 60)
        if (us) then
            call topline(l, top / 12d0, 'ft')
            call vline('Depth of p-y curve below pile head      ', x / 12d0, 'F12.3', 'ft')
            call vline('Depth of p-y curve below ground surface ', zm / 0.3048d0, 'F12.3', 'ft')
        else
            call topline(l, top, 'm')
            call vline('Depth of p-y curve below pile head      ', x, 'F12.3', 'm')
            call vline('Depth of p-y curve below ground surface ', x, 'F12.3', 'm')
        end if
        if (l > 1) call vline('Normalized depth below ground surface in meters', zn, 'F12.3', 'm')
        if (us) then
            call vline('Pile Diameter', b, 'F12.3', 'in')
        else
            call vline('Pile Diameter', b * 1000d0, 'F12.3', 'mm')
        end if
        call vline('Pile Diameter in meters ', bm, 'F12.3', 'm')
        if (us) then
            call vline('Average Effective Unit Weight', gk * 6.36588050287927d0 / 1728d0, 'F12.5', 'pci')
            call vline('Average Effective Unit Weight', gk * 6.36588050287927d0, 'F12.3', 'pcf')
        else
            call vline('Average Effective Unit Weight', gk, 'F12.5', 'kN/m3')
        end if
        if (computed) then
            if (us) then
                call vline('Input value for SPT blowcount (N1)60-cs', n, 'F12.1', 'bl/ft')
                call vline('Computed value for residual shear strength', srpsf, 'F12.4', 'psf')
            else
                call vline('Input value for SPT blowcount (N1)60-cs', n, 'F12.1', 'bl/0.3 m')
                call vline('Computed value for residual shear strength', srk, 'F12.4', 'kPa')
            end if
        end if
        if (e50in > 0d0) then
            call vline('Input value for Epsilon_50', e50, 'F12.4', '')
        else
            call vline('Value of Epsilon_50 computed from STP blowcount', e50, 'F12.4', '')
        end if
        if (a <= 0.0001d0) then
            call vline('A Coefficient ', a, 'E12.5', '')
        else
            call vline('A Coefficient ', a, 'F12.6', '')
        end if
        call vline('B Coefficient ', bb, 'F12.6', '')
        call vline('C Coefficient ', c, 'F12.6', '')
        call vline('Diameter Factor Pd', pd, 'F12.6', '')
        call vline('Y50 on Residual Curve', y50 * fl, 'F12.5', trim(yu_unit))
        call vline('Yu on Residual Curve', yures * fl, 'F12.5', trim(yu_unit))
        call vline('Pu on Residual Curve', pres * fr, 'F12.3', trim(pu_unit))
        call vline('Yu on Dilative Curve ', yudil * fl, 'F12.5', trim(yu_unit))
        call vline('Pu on Dilative Curve', pdil * fr, 'F12.3', trim(pu_unit))
        select case (config)
        case (2)
            write(10, '(A,T56,A)') 'Number of intersection points between curves', '=            1'
            call vline('Intersection point y_i ', yi * fl, 'F12.5', trim(yu_unit))
            call vline('Intersection point p_i ', pii * fr, 'F12.3', trim(pu_unit))
        case (3)
            write(10, '(A,T56,A)') 'Number of intersection points between curves', '=            1'
            call vline('Intersection point y_i ', y2 * fl, 'F12.5', trim(yu_unit))
            call vline('Intersection point p_i ', p2 * fr, 'F12.3', trim(pu_unit))
        case (4)
            write(10, '(A,T56,A)') 'Number of intersection points between curves', '=            2'
            call vline('First intersection point y_1i ', yi * fl, 'F12.5', trim(yu_unit))
            call vline('First intersection point p_1i ', pii * fr, 'F12.3', trim(pu_unit))
            call vline('Second intersection point y_2i ', y2 * fl, 'F12.5', trim(yu_unit))
            call vline('Second intersection point p_2i ', p2 * fr, 'F12.3', trim(pu_unit))
        case default
            write(10, '(A,T56,A)') 'Number of intersection points between curves', '=            0'
        end select
        call vline('Upper limit for Pu', pdil * fr, 'F12.3', trim(pu_unit))
        call vline('p-multiplier', 1d0, 'F12.5', '')
        call vline('y-multiplier', 1d0, 'F12.5', '')
        write(10, '(A)') ''
        if (l > 1) then
            write(10, '(A)') 'The depth of the p-y curve was normalized to the initial vertical stress divided '
            if (us) then
                write(10, '(A)') 'by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)'
                write(10, '(A)') ''
            else
                write(10, '(A)') 'by 10 kN/cu. m., as recommended by Rollins, et al. (2005)'
            end if
        end if
        if (zn > 6d0) then
            write(10, '(A)') 'WARNING: The normalized depth of the p-y curve is deeper than the maximum depth '
            if (us) then
                write(10, '(A)') 'of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)'
                write(10, '(A)') ''
            else
                write(10, '(A)') 'of 6.0 meters recommended by Rollins, et al. (2005)'
            end if
        end if

        y = 0d0
        select case (config)
        case (2)
            share = 17d0 * pii / pres
            nn = 1
            if (pres > 0d0 .and. abs(share) <= huge(share)) nn = max(1, min(15, int(aint(share)) - 1))
            y(1) = 0d0
            do k = 2, nn
                y(k) = (k - 1) * yi / (nn - 1)
            end do
            do j = 1, 15 - nn
                y(nn + j) = yi + j * (yures - yi) / (16 - nn)
            end do
            y(16) = max(yudil, yures)
            y(17) = 1.5d0 * y(16)
        case (3)
            do k = 1, 16
                y(k) = (k - 1) * y2 / 15d0
            end do
            y(17) = 1.5d0 * y2
        case (4)
            do k = 1, 9
                y(k) = (k - 1) * yi / 8d0
            end do
            do j = 1, 6
                y(9 + j) = yi + j * (y2 - yi) / 7d0
            end do
            y(16) = y2
            y(17) = 1.5d0 * y2
        case default
            do k = 1, 16
                y(k) = (k - 1) * yudil / 15d0
            end do
            y(17) = 1.5d0 * yudil
        end select
        ! the envelope in metres
        largest = envelope
        if (us) largest = envelope * 0.0254d0
        if (largest > y(17)) y = y * (largest / y(17))

        call header(us)
        call line7(x, 1, 'Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ')
        do k = 1, 17
            p = hybrid_p(y(k), pd, a, bb, c, pdil, yudil, pres, y50, yures)
            if (us) then
                yl = y(k) / 0.0254d0
                pl = p * 5.710146660845636d0
                call row(yl, pl, k, '): y(in), p(lb/in), hybrid model for liquefied sand')
            else
                call row(y(k), p, k, '): y(m), p(kN/m), hybrid model for liquefied sand')
            end if
        end do
        write(10, '(A)') ''
        select case (config)
        case (2)
            write(10, '(A)') 'NOTE: The lower section of the p-y curve is defined by dilative curve for '
            write(10, '(A)') 'liquefied sand and the upper section is defined by residual stress curve.'
            write(10, '(A)') 'The intersection point of the two curves is detailed above.'
        case (3)
            write(10, '(A)') 'NOTE: The dilative curve for liquefied sand intercepts the residual stress '
            if (us) then
                write(10, '(A)') 'curve at a pile displacement less than 5.906 inches (150 mm).'
            else
                write(10, '(A)') 'curve at a pile displacement less than 0.150 meters (150 mm).'
            end if
            write(10, '(A)') 'The intersection point of the two curves is detailed above.'
        case (4)
            write(10, '(A)') 'NOTE: The dilative and residual stress curves used to compute this p-y curve '
            write(10, '(A)') 'cross twice and the hybrid p-y curve is defined by the lower portions of the '
            write(10, '(A)') 'two curves. The first section of the p-y curve is defined by the dilative '
            write(10, '(A)') 'curve for liquefied sand, the middle section of the p-y curve is defined by '
            write(10, '(A)') 'the parabolic section of the residual strength curve, and the upper section '
            write(10, '(A)') 'of the p-y curve is defined by the peak strength of the dilative curve for '
            write(10, '(A)') 'liquefied sand. The intersection points of the two curves are detailed above.'
        case default
            write(10, '(A)') 'NOTE: The dilative curve defines the whole p-y curve for liquefied sand '
            write(10, '(A)') 'because it underlies the residual stress curve.'
        end select
        call close_case()
    end subroutine

    ! ---- loess ----

    subroutine loess(name, us, l, b, x, top, qc, cycles, i)
        character(*), intent(in) :: name
        logical, intent(in) :: us
        integer, intent(in) :: l, i
        real(8), intent(in) :: b, x, top, qc, cycles
        real(8) :: yref, q, pu0, pu, kk, y, p
        real(8), parameter :: ratios(17) = [0d0, 0.25d0, 0.5d0, 0.75d0, 1d0, 1.5d0, 2d0, 3d0, 4d0, 6d0, 8d0, &
            12d0, 16d0, 23d0, 30d0, 40d0, 50d0]
        integer :: k
        call open_case(name)
        if (us) then
            yref = 0.117d0
        else
            yref = 0.0029718d0
        end if
        q = qc
        if (x < 2d0 * b) q = qc * (0.5d0 * x / (2d0 * b) + 0.5d0)
        pu0 = 0.409d0 * q
        pu = b * pu0 / (1d0 + 0.24d0 * log10(abs(cycles)))
        kk = pu / yref
        write(10, '(/,/,A,/)') 'p-y Curve for Loess'
        write(10, '(A,T56,A,I10)') 'Soil Layer Number               ', '= ', l
        if (us) then
            call topline(l, top / 12d0, 'ft')
            call vline('Depth of p-y curve below pile head      ', x / 12d0, 'F12.3', 'ft')
            call vline('Depth of p-y curve below ground surface ', x / 12d0, 'F12.3', 'ft')
            call vline('Pile diameter                  ', b, 'F12.3', 'in')
        else
            call topline(l, top, 'm')
            call vline('Depth of p-y curve below pile head      ', x, 'F12.3', 'm')
            call vline('Depth of p-y curve below ground surface ', x, 'F12.3', 'm')
            call vline('Pile diameter                  ', b * 1000d0, 'F12.3', 'mm')
        end if
        if (x < 2d0 * b) then
            call vline('Depth Adj. Cone tip resistance  ', q, 'F12.3', merge('psi', 'kPa', us))
        else
            call vline('Cone tip resistance             ', q, 'F12.3', merge('psi', 'kPa', us))
        end if
        call vline('Initial Modulus, Ei             ', kk, 'F12.3', merge('psi', 'kPa', us))
        call vline('p_u0                            ', pu0, 'F12.3', merge('psi', 'kPa', us))
        if (us) then
            call vline('p_u                             ', pu, 'F12.3', 'lb/in')
        else
            call vline('p_u                             ', pu, 'F12.3', 'kN/m')
        end if
        write(10, '(A,T56,A,I12,1X,A)') 'Number of Cycles of Loading     ', '= ', int(cycles), 'cycles'
        call vline('p-multiplier                    ', 1d0, 'F12.5', '')
        call vline('y-multiplier                    ', 1d0, 'F12.5', '')
        call header(us)
        if (us) then
            call line7(x, i, 'Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. ')
        else
            call line7(x, i, 'Line 7:  Loess p-y curve depth (m), no. p-y points on curve no. ')
        end if
        do k = 1, 17
            y = yref * ratios(k)
            p = kk * y / (1d0 + (1d0 + 0.1d0 * exp(-y / yref)) * y / yref)
            if (us) then
                call row(y, p, k, '): y(in), p(lb/in), for Loess')
            else
                call row(y, p, k, '): y(m),  p(kN/m),  for Loess')
            end if
        end do
        call close_case()
    end subroutine

    ! ---- user-input curves ----

    function read_curve(y, cy, cp, n) result(p)
        real(8), intent(in) :: y, cy(:), cp(:)
        integer, intent(in) :: n
        real(8) :: p
        integer :: k, m
        if (y == cy(1)) then
            p = cp(1)
            return
        end if
        if (y > cy(n)) then
            p = cp(n)
            return
        end if
        if (y < cy(1) .and. cy(1) > 0d0) then
            p = cp(1) * y / cy(1)     ! on the line from the origin to the first point
            return
        end if
        k = n
        do m = 2, n - 1
            if (cy(m - 1) < y .and. y <= cy(m)) then
                k = m
                exit
            end if
        end do
        p = cp(k - 1) + (y - cy(k - 1)) * (cp(k) - cp(k - 1)) / (cy(k) - cy(k - 1))
    end function

    subroutine user_curves(name, us, b, x, top, dtop, dbot, ty, tp, tn, by, bp, bn, pm, ym)
        character(*), intent(in) :: name
        logical, intent(in) :: us
        real(8), intent(in) :: b, x, top, dtop, dbot, ty(:), tp(:), by(:), bp(:), pm, ym
        integer, intent(in) :: tn, bn
        real(8) :: y, pt, pb, p
        real(8), parameter :: fractions(17) = [0d0, 0.0002d0, 0.00125d0, 0.0025d0, 0.00375d0, 0.005d0, &
            0.00625d0, 0.0075d0, 0.00875d0, 0.01d0, 0.01125d0, 0.0125d0, 0.01375d0, 0.015d0, 0.04d0, 0.075d0, 0.1d0]
        integer :: k
        call open_case(name)
        write(10, '(/,/,A,/)') 'p-y Curve Computed by Interpolation Between User-input Curves'
        write(10, '(A,T56,A,I12)') 'Soil Layer Number           ', '= ', 1
        if (us) then
            call topline(1, top / 12d0, 'ft')
            call vline('Depth of p-y curve below pile head       ', x / 12d0, 'F12.3', 'ft')
            call vline('Depth of p-y curve below ground surface  ', x / 12d0, 'F12.3', 'ft')
            call vline('Pile diameter               ', b, 'F12.3', 'in')
        else
            call topline(1, top, 'm')
            call vline('Depth of p-y curve below pile head       ', x, 'F12.3', 'm')
            call vline('Depth of p-y curve below ground surface  ', x, 'F12.3', 'm')
            call vline('Pile diameter               ', b * 1000d0, 'F12.3', 'mm')
        end if
        call vline('p-multiplier                ', pm, 'F12.3', '')
        call vline('y-multiplier                ', ym, 'F12.3', '')
        call header(us)
        if (us) then
            call line7(x, 1, 'Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. ')
        else
            call line7(x, 1, 'Line 7:  User-input p-y curve depth (m), no. p-y points on curve no. ')
        end if
        do k = 1, 17
            y = b * fractions(k)
            pt = read_curve(y, ty, tp, tn)
            pb = read_curve(y, by, bp, bn)
            p = pt + (pb - pt) * (x - dtop) / (dbot - dtop)
            if (us) then
                call row(ym * y, pm * p, k, '): y(in), p(lb/in), for user-input p-y curve')
            else
                call row(ym * y, pm * p, k, '): y(m),  p(kN/m),  for user-input p-y curve')
            end if
        end do
        call close_case()
    end subroutine
end program
